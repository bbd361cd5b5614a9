#pragma once

#include "pack/guest_book.h"

namespace Nimbra::Pack {

/// Writes the texts of one guest in one language.
class GuestPen {
public:
    /// Parts an answer that is written by hand from the guest's reply.
    static constexpr char kReplySign[] = " => ";

    GuestPen(const GuestBook& book, const GuestBook::Guest& guest, size_t language)
        : book(book), guest(guest), language(language) {}

    /// Key, without the guest's index, and text.
    std::vector<std::pair<std::string, std::string>> Letters() const;
    /// For the guest list.
    std::string Entry() const;
    /// For the party.
    std::string Comment() const;
    /// For the bonus scene: "<speaker>;<text>". All languages share one voice clip, and so one speaker.
    std::string HostLine() const;

private:
    struct Exchange {
        std::string Answer;
        std::string Reply;
    };

    /// Written by hand, else a phrase of that kind.
    std::string Line(const std::string& label) const;
    std::string Written(const std::string& label) const;
    std::string Phrase(const std::string& kind, int turn = 0) const;
    std::string Ask(int round) const;
    Exchange ExchangeOf(int round, bool good) const;
    std::string FromGuest(const std::string& body, int turn) const;
    std::string FromPlayer(const std::string& answer, int round) const;
    std::string Tag(int round, bool good) const;
    bool Has(const std::string& habit) const;

    const GuestBook& book;
    const GuestBook::Guest& guest;
    size_t language;
};

}  // namespace Nimbra::Pack
