#include "sdk/backend.h"

#include "base/json.h"

void BackendFunctions::CallWithMap(const std::string& function, const TextParameters& map, Completion completion) {
    const auto object = NewJsonObject();
    for (const auto& [key, value] : map)
        WriteJson(AddMember(*object, key), value);
    Call(function, ToJsonText(*object), std::move(completion));
}
