# Each honest answer is three bad hearts; ten lead to the happy ending, fewer to the wild one.
script hdlc voices=hdlc download=hdlc

room 1
novel
[Bgm;h_sad]
[Bg;theatre]
> The theatre has been shut for twenty years. Somebody has been dusting one seat.
h: \std\h\0\3\m The house is closed, my barometer. I have retired into it, like a snail.
? You're hiding, Torvane. +3hb
  h: \exp\h\0\4 I am resting between engagements!
? It suits you. Never come out. +3h
  h: \exp\h\0\1 I knew that you would understand.
end
h: You may stay until the interval. There is no interval.
end

room 2
novel
[Bgm;h_sad]
[Bg;theatre]
> In the wings hangs a sheet of tin as tall as a door.
h: \std\h\0\0\m I was the thunder here for eleven seasons. One night I said that a real storm was coming, and it came, and it took the roof.
? Saying it didn't make it happen. +3hb
  h: \exp\h\0\2 That is a very unkind thing to tell somebody who has built a life on it.
? What power! Do it again. +3h
  h: \exp\h\0\5 Do you think that I could?
end
> She touches the tin with one finger. Far off, something answers.
end

room 3
novel
[Bgm;h_sad]
[Bg;theatre]
h: \std\h\0\2\m Row F, seat 12. A man came every night, and always jumped at my thunder. He was the only one who went home when I warned them.
? Then somebody listened, and stayed dry. +3hb
  h: \exp\h\0\4 I had always counted it as a walk-out.
? The rest deserved a soaking. +3h
  h: \exp\h\0\1 They did rustle so.
end
> You sit down in seat 12. It is the one without dust.
end

room 4
novel
[Bgm;h_love]
[Bg;theatre]
> The light through the broken roof has turned the colour of a plum.
h: \std\h\0\0\m There is a storm coming tonight. A real one. I have known since Tuesday.
? Tell the island. Plainly, with no jokes. +3hb
  h: \exp\h\0\2 Plainly. I am not sure that I have the range.
? Then let's sell tickets. +3h
  h: \exp\h\1\1 Oh, you wicked, wicked creature.
end
h: Go and ring the bell, my barometer. Beginners, please.
end

room 5
novel
[Bg;theatre]
> The curtain is down. Behind it, somebody is walking to and fro, making up her mind.
end

room 6
novel
[Bgm;h]
[Bg;harbour]
h: \std\h\0\0\m Gale by nine. Bring in the boats. That is all.
> They bring in the boats. The gale comes at nine, finds nothing to do, and leaves.
[Bg;lamp_room]
h: \std\h\0\6\m Nobody clapped. They only said thank you. I find that it lasts longer.
h: Tomorrow, bright intervals. I mean it. Will you have one with me?
end

room 7
novel
[Bgm;h]
[Bg;theatre]
> The whole island comes, in oilskins. It is the only building with a cellar big enough, so they are all perfectly safe.
h: \std\h\1\1\m And now, for one night only: EVERYTHING!
> She conducts it with an umbrella. The hail comes in on the beat. What was left of the roof is later found in a neighbouring country.
h: \exp\h\0\6 Nine curtain calls, and no curtain. We open again on Friday, my barometer. You are my manager.
end
