# Nerith's notebook. The rows are in tables/BehindInfo.tsv.
# It plays as a replay does, where no answer is on record: it must have no choices.
script nerithbehind voices=rbh_*_v download=rbh

room 1
[Bgm;r]
r: You want to know how I got into lightning? It got into me. I was seven.
r: I was holding a fork out of the window to see what would happen.
> What happened?
r: A career.
> Were you hurt?
r: Only the fork. And the hair's been like this since.

room 2
[Bgm;r]
r: Nobody would teach me, so I turned up at the lighthouse and mended things until they noticed.
s: It took us two years. We thought that the building was getting better. Regards, Corvin.
novel
[Bg;office]
> In the staff book, her first day is recorded as Found On Premises.
end

room 3
[Bgm;r]
r: Rule one: boots. Rule two: one hand in your pocket. Rule three: never fix anything while you're angry.
> Who taught you three?
r: The east wing.
> What's in the pocket?
r: The fork. For luck.

room 4
[Bgm;r]
r: One night it did go out. Six boats at sea and not a spark in the place.
novel
[Bg;lighthouse_night]
> She climbed onto the roof in the storm and held up the fork.
r: \std\r\0\3\m I said: you owe me one. And it paid.
end

room 5
[Bgm;r]
r: People ask what's under the plaster.
r: Nothing. Pellaro put it on me that night, and nobody had ever fussed before. So I keep replacing it.
y: Oh. I've got a whole tin, if you'd like.

room 6
[Bgm;r]
r: The mainland offered me a power station once. A whole one.
> Why didn't you go?
r: Everything there worked. What would I do all day?
> You'd have been brilliant.
r: I'm brilliant here. It's just damper.

room 7
[Bgm;r]
r: Jar 88 is mine. It's the bolt that hit me. It was handed in the next morning and I've never claimed it.
novel
[Bg;fog_cellar]
> It is no longer than a hairpin. When she comes near, it presses itself against the glass.
r: \std\r\0\2\m It was only little too. I think that it was trying to say hello.
end

room 8
[Bgm;r]
r: Right. I've signed for it. Boots on, everybody.
novel
[Bg;radio_mast]
> She unscrews the lid. The bolt runs up her sleeve and settles behind her ear like a pencil.
> For the first time in twenty years, her hair lies down.
r: \std\r\0\1\m Oh, I hate that. Put it back up.
end
