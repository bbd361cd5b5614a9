# Days 2 to 4 of the deep story, which shares the first day.
script c21 key=COMMON2_1 absent=ca21 present=cp21 route=c2 group=COMMON2_1 download=c2

room 1 at=08:00 with=s,h
title The upstairs office
[Bgm;chat]
in you
s: The young people have the cloud in hand. The Keeper is wanted upstairs, where the Office keeps its older troubles.
h: He means us. He retires in ten days, and I have been wrong for thirty years. We share a kettle.
? What will you do when you retire, Corvin? +30s
  s: I have drawn up a list. It says "Monday".
? Nobody is wrong every day by accident, Torvane. +25h
  h: What a horrid, clever thing to say. Have a lozenge.
? I only came up for a stapler.
end
[Add;organist]

script c22 key=COMMON2_2 absent=ca22 present=cp22 route=c2 group=COMMON2_2 download=c2

room 1 at=08:00 with=h,s
title Two locked drawers
[Bgm;chat]
in you
h: There are two locked drawers in this room. His ticks, and mine rumbles.
s: We have never asked one another. It is the basis of our friendship.
? Why does yours tick, Corvin? +30s
  s: It is a fine Saturday. I was saving it.
? Why does yours rumble, Torvane? +25h
  h: It is my last performance. It has not finished.
? I respect a locked drawer.
end
[Add;archivist]

script c23 key=COMMON2_3 absent=ca23 present=cp23 route=c2 group=COMMON2_3 download=c2

room 1 at=08:00 with=s,h checkpoint=common2
title One key
[Bgm;chat]
in you
s: It emerges that both drawers take the same key, and that Holmwyck has been sitting on it since the spring.
h: Claiming Night is in a week. You have time to be the ruin of one of us, my barometer. Choose.
? Corvin, let's look at your Saturday. +30s
  s: I shall need to give myself notice.
? Torvane, I'd like to hear the end. +25h
  h: So should I. That is what is so tiresome.
? Give it back to the goose.
end

script c23b key=COMMON2_3_BAD absent=cp23b route=c2b group=COMMON2_4_BAD download=c2

room 1 at=00:00 story-with=s,h
story Both drawers
[Bgm;crisis]
[Bg;office]
s: \std\s\0\0\l We have talked it over, and think it best to leave things as they are. You have been most unobtrusive.
h: \std\h\0\0\r It would have been draughty, being understood.
> The key goes back under the goose. One drawer ticks and the other rumbles, a little more faintly each year.
[GameOver;bad]

texts text_message

text c2_1_1_y
y: They were asking for you upstairs. They'd got the good cups out.

text c2_3_1_g
g: goose had a key
g: you missed it
