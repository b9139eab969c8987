#include "Platform/Net/Http.h"

#include <curl/curl.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "Platform/Device/MainThread.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t kLargestReply = 8 << 20;
constexpr milliseconds kLastChance{1500};

struct Job {
    HttpRequest request;
    std::function<void(const HttpReply&)> onReply;
    SteadyClock::time_point deadline;
};

milliseconds g_timeout{10'000};
/// Counted on the main thread, from the sending to the delivery.
int g_unanswered = 0;

std::size_t collect(char* bytes, std::size_t /*one*/, std::size_t count, std::string* body) {
    return body->append(bytes, count).size() <= kLargestReply ? count : 0;
}

int checkAbandoned(std::atomic<bool>* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *abandoned ? 1 : 0;
}

HttpReply perform(const Job& job, std::atomic<bool>& abandoned) {
    const long timeLeft = std::chrono::duration_cast<milliseconds>(job.deadline - SteadyClock::now()).count();
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (timeLeft < 1 || !curl) return {.error = "网络请求超时"};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(curl_slist_append(nullptr, "Expect:"),
                                                               curl_slist_free_all);
    for (const std::string& header : job.request.headers) curl_slist_append(headers.get(), header.c_str());

    HttpReply reply;
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(curl.get(), option, value); };
    set(CURLOPT_URL, job.request.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOPROXY, "127.0.0.1,localhost");
    set(CURLOPT_FOLLOWLOCATION, job.request.body ? 0L : 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_TIMEOUT_MS, timeLeft);
    set(CURLOPT_HTTPHEADER, headers.get());
    set(CURLOPT_WRITEFUNCTION, collect);
    set(CURLOPT_WRITEDATA, &reply.body);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, checkAbandoned);
    set(CURLOPT_XFERINFODATA, &abandoned);
    if (job.request.body) {
        set(CURLOPT_POSTFIELDSIZE, static_cast<long>(job.request.body->size()));
        set(CURLOPT_POSTFIELDS, job.request.body->data());
    }
    const CURLcode result = curl_easy_perform(curl.get());
    reply.ok = result == CURLE_OK;
    if (!reply.ok) reply.error = result == CURLE_OPERATION_TIMEDOUT ? "网络请求超时" : "无法连接服务器";
    return reply;
}

/// Performs the requests one after another, so that they arrive in order.
class Worker {
public:
    ~Worker() {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, kLastChance, [this] { return m_jobs.empty(); });
        m_abandoned = true;
        lock.unlock();
        m_changed.notify_all();
    }

    void add(Job job) {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
        m_changed.notify_all();
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_jobs.empty(); });
    }

private:
    void work() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_changed.wait(lock, [this] { return m_abandoned || !m_jobs.empty(); });
            if (m_abandoned) return;
            Job& job = m_jobs.front();
            lock.unlock();
            HttpReply reply = perform(job, m_abandoned);
            postToMainThread(
                [onReply = std::move(job.onReply), reply = std::move(reply), alive = std::weak_ptr(m_alive)] {
                    if (alive.expired()) return;
                    --g_unanswered;
                    if (onReply) onReply(reply);
                });
            lock.lock();
            m_jobs.pop_front();
            m_changed.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_abandoned = false;
    std::shared_ptr<int> m_alive = std::make_shared<int>();
    std::jthread m_thread{[this] { work(); }};
};

std::unique_ptr<Worker> g_worker;
std::optional<std::string> g_fixedAnswer;

}  // namespace

void sendHttp(HttpRequest request, std::function<void(const HttpReply&)> onReply) {
    if (g_fixedAnswer) {
        if (onReply) postToMainThread(std::bind_front(std::move(onReply), HttpReply{true, *g_fixedAnswer}));
        return;
    }
    if (!g_worker) g_worker = std::make_unique<Worker>();
    ++g_unanswered;
    g_worker->add({std::move(request), std::move(onReply), SteadyClock::now() + g_timeout});
}

void answerAllRequestsWith(std::optional<std::string> body) {
    g_fixedAnswer = std::move(body);
}

std::string resolveWebAddress(const std::string& base, const std::string& address) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    const auto set = [&](const std::string& text) {
        return curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) == CURLUE_OK;
    };
    char* text = nullptr;
    if ((base.empty() || set(base)) && set(address)) curl_url_get(url.get(), CURLUPART_URL, &text, 0);
    const std::unique_ptr<char, void (*)(void*)> owned(text, curl_free);
    const std::string resolved = text != nullptr ? text : "";
    return resolved.starts_with("http://") || resolved.starts_with("https://") ? resolved : "";
}

void setHttpTimeout(double seconds) {
    g_timeout = std::chrono::duration_cast<milliseconds>(std::chrono::duration<double>(seconds));
}

void waitForReplies() {
    runPostedTasks();
    while (g_unanswered > 0) {
        g_worker->waitUntilIdle();
        runPostedTasks();
    }
}

void shutDownHttp() {
    g_worker.reset();
    g_unanswered = 0;
}

}  // namespace platform
