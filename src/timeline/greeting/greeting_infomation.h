#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "timeline/greeting/greeting_file_infomation.h"

namespace Nimbra::Greeting {

/// The greetings for the time of day and the story being played. The first one made lives for the process.
class GreetingInfomation : public Platform::Component {
public:
    static inline Platform::Ref<GreetingInfomation> Instance;

    void Awake() override;

    /// A random one; none when the lists have nothing for this hour.
    std::optional<GreetingFileInfomation> Get();

    /// The entry of `GREETINGS::TIME_KIND` that holds the hour.
    static std::string GetGreetingKind(int hour);
    /// The well-formed greetings of one band of a list.
    static std::vector<GreetingFileInfomation> ParseXMLToFileInfomation(const std::string& xml,
                                                                        const std::string& band);

    /// The voice folder of the loaded band.
    std::string CurrentFilePath;

private:
    void UpdateList(const std::vector<std::string>& lists, const std::string& band);

    std::vector<GreetingFileInfomation> _greetings;
    std::vector<std::string> loadedLists;
    std::string loadedBand;
};

}  // namespace Nimbra::Greeting
