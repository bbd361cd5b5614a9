#include "drive/command.h"

namespace Nimbra::Drive {

namespace {

/// What the download view asks depends on how much of the story is missing, which a journey should not have to know.
void AcceptDownload(Driver& driver, const Arguments&) {
    const auto viewShows = [&] { return driver.Shows("updateView"); };
    driver.RunUntil(viewShows, 1);
    const bool closed = driver.RunUntil([&] {
        if (viewShows() && driver.CanTap("popup/okButton")) driver.Tap("popup/okButton");
        return !viewShows();
    });
    if (!closed) throw Failure("the download does not end");
}

const Command kCommands[] = {{"download", AcceptDownload}};

}  // namespace

}  // namespace Nimbra::Drive
