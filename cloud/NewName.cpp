// The checks that a chosen name passes before it is taken.
#include "cloud/NewName.h"

#include "Platform/Strings.h"

namespace cloud {

NewName newName(const Request& request, const NameKind& kind) {
    // Its own words come first: the request's check of the text has only one for every character it refuses.
    const std::string fault = faultInNewName(request.fields["name"].toText(), kind.label);
    require(fault.empty(), fault);
    const std::string name = request.text("name", 1, kind.longest, kind.label);
    return {.name = name, .folded = foldName(name), .looks = looksOfName(name)};
}

void requireUnused(const Request& request, const NameKind& kind, const NewName& name) {
    require(!request.db.exists(kind.sameName, {name.name}), platform::format("这个%s已经有人用了", kind.label));
    require(!request.db.exists(kind.lookAlike, {name.looks.folded, name.looks.written}),
            platform::format("这个%s和别人的太像了", kind.label));
}

}  // namespace cloud
