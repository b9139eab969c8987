/*
 * The command line of the community service: it reads flags into shared options and runs one of
 * three subcommands. `serve` starts a server and waits for a signal, while `mail` and `param` each
 * make one change to the database through a `Service` and end. Exceptions that reach `main` and
 * options that its own checks refuse end in `fail`, with a line on standard error and status 1;
 * CLI11 reports the mistakes that it finds itself.
 */
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "Platform/Strings.h"
#include "cloud/Server.h"

namespace {

int fail(const std::string& reason) {
    std::cerr << "gooseridge-cloud: " << reason << '\n';
    return 1;
}

int serve(cloud::ServerOptions options, const std::string& listen) {
    constexpr int kHighestPort = 65535;
    // The last colon parts host and port, so an IPv6 host keeps its own: "[::1]:8080" gives "::1"
    // and 8080. Without any colon, `colon + 1` wraps to 0 and the whole text is read as a port,
    // which is why `npos` is tested as well.
    const std::size_t colon = listen.rfind(':');
    const long long port = platform::parseInteger(listen.substr(colon + 1)).value_or(-1);
    if (colon == std::string::npos || colon == 0 || port < 0 || port > kHighestPort)
        return fail("--listen wants HOST:PORT");
    options.host = listen.substr(0, colon);
    // An IPv6 address is written in brackets before its port.
    if (options.host.size() > 2 && options.host.starts_with('[') && options.host.ends_with(']'))
        options.host = options.host.substr(1, options.host.size() - 2);
    options.port = static_cast<int>(port);

    // Blocked before the server starts, because a new thread inherits the mask of its creator.
    // Otherwise a signal could reach one of the server's threads and end the process at once,
    // without `sigwait` returning and `server` being destroyed.
    sigset_t stopping;
    sigemptyset(&stopping);
    for (const int signal : {SIGINT, SIGTERM}) sigaddset(&stopping, signal);
    pthread_sigmask(SIG_BLOCK, &stopping, nullptr);
    std::string error;
    const auto server = cloud::Server::start(options, error);
    if (!server) return fail(error);
    // Flushed at once, since output into a pipe is buffered and whoever waits for the address
    // would not see it while the service runs.
    std::cout << server->address() << '\n' << std::flush;
    int received = 0;
    // Zero once a signal has come, which becomes the exit status.
    return sigwait(&stopping, &received);
}

}  // namespace

// The whole body is the `try` block, so its locals, an open `Service` among them, are destroyed
// before `fail` runs.
int main(int argc, char** argv) try {
    // The database holds password hashes and the hashes of visitor ids.
    umask(S_IRWXG | S_IRWXO);
    cloud::ServerOptions options;
    CLI::App flags("The community service of GooseRidge. See docs/cloud.md.");
    flags.require_subcommand(1);
    std::uint64_t reserve = cloud::kSmallHost.newcomers / cloud::kMebibyte;
    std::uint64_t lastReserve = cloud::kSmallHost.writes / cloud::kMebibyte;
    const auto addMark = [](CLI::App* command, const char* flag, std::uint64_t& mebibytes, const char* purpose) {
        // More than any disk has, and few enough that they can be counted in bytes.
        const auto possible = CLI::Range(std::uint64_t{0}, std::uint64_t{1} << 40).description("");
        // The upper bound of 2^40 MiB makes 2^60 bytes, which still fits in 64 bits when the marks
        // are multiplied after parsing.
        command->add_option(flag, mebibytes, purpose)->check(possible)->type_name("MIB")->capture_default_str();
    };
    // The subcommands write to the same variables, which works because `require_subcommand(1)`
    // lets only one of them be chosen.
    const auto addCommand = [&](const char* name, const char* purpose) {
        CLI::App* command = flags.add_subcommand(name, purpose);
        command->add_option("--db", options.database, "The database")->type_name("FILE")->required();
        addMark(command, "--reserve", reserve, "Below so many MiB free on its disk, nothing new is made");
        addMark(command, "--last-reserve", lastReserve, "Below so many MiB free, nothing is written");
        return command;
    };

    std::string listen = "127.0.0.1:0";
    CLI::App* serving = addCommand("serve", "Runs the service and prints its address");
    serving->add_option("--listen", listen, "Where to listen; a free port on loopback by default")
        ->type_name("HOST:PORT");
    serving
        ->add_option("--proxy", options.proxies,
                     "A proxy whose X-Forwarded-For names the client; again, or with commas, for more")
        ->type_name("ADDRESS")
        ->delimiter(',');
    serving
        ->add_option("--newcomers-an-hour", options.newcomersAnHour,
                     "The most new accounts, and as many new games, that all networks together bring in an hour")
        ->type_name("COUNT")
        ->check(CLI::PositiveNumber);
    // CLI11 looks at the environment variable only when the flag is not given, so the flag wins
    // where both are set.
    serving->add_option("--request-key", options.keys.request, "The players' \"requestKey\" setting")
        ->envname("GOOSERIDGE_REQUEST_KEY");
    serving->add_option("--reply-key", options.keys.reply, "The players' \"replyKey\" setting")
        ->envname("GOOSERIDGE_REPLY_KEY");

    cloud::Mail mail;
    CLI::App* mailing = addCommand("mail", "Sends a mail");
    mailing->add_option("--title", mail.title, "Its text")->required();
    mailing->add_option("--to", mail.to, "An account id or a game's code; everybody by default");
    // The pairs arrive as one flat list: 3 5 7 1 becomes five of 3 and one of 7. An id given twice
    // keeps its last count.
    const auto attach = [&mail](const std::vector<int>& pairs) {
        for (std::size_t at = 0; at + 1 < pairs.size(); at += 2) mail.attachments[pairs[at]] = pairs[at + 1];
    };
    mailing->add_option_function<std::vector<int>>("--attach", attach, "An item id or reward kind, and how many")
        ->type_name("ID COUNT")
        ->type_size(2);
    mailing->add_option("--days", mail.days, "How long it lasts")->check(CLI::Range(1, 3650));

    std::string name;
    std::string value;
    CLI::App* setting = addCommand("param", "Sets an online parameter");
    setting->add_option("name", name)->required();
    setting->add_option("value", value, "Without one the parameter goes back to its default");
    CLI11_PARSE(flags, argc, argv);
    // Compared after parsing because either may be a default: a `--reserve` below the default last
    // reserve is refused too. Equal marks pass.
    if (lastReserve > reserve) return fail("--last-reserve may not exceed --reserve");
    options.reserve = {.newcomers = reserve * cloud::kMebibyte, .writes = lastReserve * cloud::kMebibyte};

    if (*serving) return serve(options, listen);
    // The keys stay empty, as neither command opens or seals an envelope.
    cloud::Service service(options.database, {}, options.reserve);
    *mailing ? service.sendMail(mail) : service.setParameter(name, value);
    return 0;
} catch (const std::exception& error) {
    return fail(error.what());
}
