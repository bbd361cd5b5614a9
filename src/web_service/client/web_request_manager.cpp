/*
 * Builds unsent requests and the name-value lists they carry. Having a form at all, even an empty
 * one, is what makes a request a POST.
 */
#include "web_service/client/web_request_manager.h"

#include "platform/log.h"

namespace Nimbra::Network {

WebRequest WebRequestManager::GetWebPost(std::string url, Form form) { return {std::move(url), std::move(form)}; }

WebRequest WebRequestManager::GetWebGet(std::string url) { return {std::move(url), std::nullopt}; }

Form WebRequestManager::SetWWWForm(const std::vector<std::optional<std::string>>& namesAndValues) {
    Form form;
    for (size_t name = 0; name < namesAndValues.size(); name += 2) {
        // The bounds check covers a list of odd length: with "email", "x", "lang" the second round
        // starts at index 2, finds no index 3, and logs "lang" instead of adding it.
        if (namesAndValues[name] && name + 1 < namesAndValues.size() && namesAndValues[name + 1]) {
            form.emplace_back(*namesAndValues[name], *namesAndValues[name + 1]);
        } else {
            Platform::Log::Warning("The form field \"{}\" lacks its name or value", namesAndValues[name].value_or(""));
        }
    }
    return form;
}

}  // namespace Nimbra::Network
