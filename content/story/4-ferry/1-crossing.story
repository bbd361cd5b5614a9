# Days 1 to 4 of the other story.
script fdas key=FIRST_DAY_AS absent=fdasa present=fdasp route=fdas group=FIRST_DAY_AS download=c3

room 1 at=00:00 with=v,x late=u
title Landfall
[Bgm;v]
in you
v: That's Nimbra. I'll put you on the steps. I don't go ashore.
x: It is raining on everyone on this quay except me. That is normal. Please do not stare.
u: ...kssh... for one small passenger, outward bound... fair, becoming fair... \fm
? Never, Tolvek? Not even for a bun? +22v
  v: Ossric throws them. He's a good arm.
? Sorel, I think that forecast was for you. +20u
  x: I am neither small nor outward bound. It is a fault in a valve.
? Where do I collect my luggage?
end

script c31 key=COMMON3_1 absent=ca31 present=cp31 route=c3 group=COMMON3_1 download=c3

room 1 at=08:00 with=x,s,v
title The inspection
[Bgm;x]
in you
x: Finding one. The Office has returned nineteen items in ten years. Finding two. The goose is on the payroll.
s: He has seniority.
x: When the Office closes, the ferry will stop too. I note that it has one letter aboard, undelivered for thirty years.
? Who is the letter for, Tolvek? +22v
  v: Fellow's never at home. He's always on a boat.
? Have you been to Nimbra before, Inspector? +20u
  x: Certainly not. The third stair creaks. I do not know how I know that.
? What does the goose earn?
end
[Add;pilot]

script c32 key=COMMON3_2 absent=ca32 present=cp32 route=c3 group=COMMON3_2 download=c3

room 1 at=08:00 with=r,x,v
title Nothing is plugged in
[Bgm;r]
in you
r: Nerith, electrics. I've been up the mast to cut off that voice like the Inspector asked. Small snag. It's been cut off since before I was born.
v: He was reading the night I first took the ferry out. Never missed a tide.
? What made you take the ferry, that night? +22v
  v: Had words with my sister. It was the nearest thing leaving.
? Then somebody is keeping it going by wanting to. +20u
  x: That is not a recognised power supply.
  r: It's the commonest one I see.
? Have you tried switching it on and off?
end
[Add;cook]

script c33 key=COMMON3_3 absent=ca33 present=cp33 route=c3 group=COMMON3_3 download=c3

room 1 at=08:00 with=s,x,v checkpoint=common3
title The observer's report
[Bgm;v]
in you
s: There is one hope. If anything is claimed on Claiming Night before a full house, the Office is a going concern.
x: It would have to be a very full house. And I see nobody here who has lost anything.
v: Nor me.
[SFX;drizzle]
? I'll be observing from the wheelhouse. +22v
  v: I'll wash the other mug.
? I'll be observing from the mast. +20u
  x: Then I had better come and see that you do it properly.
? I'll be observing from bed.
end

script c33u key=COMMON3_3U absent=cp33u route=u group=COMMON3_3_UNKNOWN_GOOD download=c3 voices=c33u_*_v

room 1 at=08:00 story-with=x,u
story The hut
[Bgm;u]
[Bg;radio_mast]
> At the foot of the mast there is a hut, and on its door frame there are pencil marks, stopping at three feet six.
x: \std\x\0\0\l Somebody has been measuring a child. How unsystematic.
u: \std\u\0\0\r ...kssh... visibility... improving...

script c33b key=COMMON3_3_BAD absent=ca33b route=c3b group=COMMON3_3_BAD download=c3 voices=c33b_*_v

room 1 at=08:00 story-with=x,v
story Standard weather
[Bgm;crisis]
[Bg;harbour]
x: \std\x\0\0\l The observer has observed nothing in particular. I can therefore close the Office a week early. Thank you.
v: \std\v\0\0\r Last boat's on the ebb. Bring your cloud.
> From then on it is eighteen degrees and overcast on Nimbra, every day. Nobody ever loses any of it.
[GameOver;bad]

texts as_text_message

text fdas_1_x
x: You were absent from your own arrival. I have noted it.

text c3_1_1_y
y: The Inspector's counted my clouds. I told them it was for a prize.
