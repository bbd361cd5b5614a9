# Day 5 for a player who has won nobody's trust.
script c13b key=COMMON1_3_BAD absent=ca13b present=cp13b route=c1b group=COMMON1_4_BAD download=c1

room 1 at=00:00 with=s,g story-with=m
title A change in the wind
[Bgm;g_sad]
in you
g: glass is dropping
s: The Turning Wind is early. It will be here by morning, and we have not one witness.
s: Nobody is to blame. We are not easy people to get to know, and you have had only four days.
? Is there nothing we can do?
  s: You might leave the window open. They go more gently if they are not made to ask.
? I should have come by more often.
  g: we'd have liked that
end
s: Your appointment ends at dawn, with the thanks of the Office. Regards, Corvin.
story Unclaimed
[Bgm;y_sad]
[Bg;kitchen]
> \std\ven\1\2\m \slideout\ven\l Before it goes, Mizzle fills the teapot, the kettle and the basil's saucer, so that you will have enough.
[Bg;harbour]
m: \std\m\0\2\m Item 4471. Westerly, fresh. Passing Gannet Rock. Passing out of range.
> In a greenhouse, a big man stops with a seedling in his hand, and cannot think why.
m: The pressure is steady. Thank you for asking.
[GameOver;bad]
