# The Last Snowfall: four days on the live slot. Missed texts are only released for the absent files sa11 to sa14.

script psa key=PROLOGUE_IVREL route=sa group=IVREL_AFTER_1

room 0 at=00:00 with=a,s
title A jar in spring | 봄날의 병 | Un tarro en primavera | 春天的罐子
[Bgm;a2]
in you
s: Keeper, you are needed again. Item 3090, one snowfall, has begun to drip. Regards, Corvin.
a: It's mine. I've kept it nine winters. It's the last one that my teacher and I...
a: ...flew a kite in. Sorry, I usually do that to other people's sentences.
? How long has it got? +a
  a: Four days, Drav thinks.
? Can't we keep it colder? +a
  a: We have. I think it's just tired of being kept.
end
a: Will you stay until it's over? I don't need anything done. Only someone to be there when I don't do it.

script sa11 key=IVREL_AFTER_1 present=sap11 route=sa group=IVREL_AFTER_1

room 1 at=00:10 with=a,g
title The coldest shelf | 가장 추운 선반 | El estante más frío | 最冷的架子
[Bgm;g]
in you
g: moved it by the ice
a: Thank you. Is it still...
g: falling. yes. slower
? What was your teacher like? ++a
  a: Old Senna? All elbows. She said that a kite is a way of holding on by letting out.
? You should get some sleep. +a
  a: I'll sleep here. The fog's very soft.
end
g: brought a blanket. two
[MSG;a11_1_a]

room 2 at=19:00 with=a,v
title Paper and cane | 종이와 대나무 | Papel y caña | 紙與竹
[Bgm;v]
in you
v: Parcel for Ivrel. Forty canes and a roll of white paper.
a: I didn't order... oh. I did. I must have decided something in my sleep.
? You're making a kite. ++a
  a: My hands are. I'm waiting to be told why.
? It can wait in its wrapping. +a
  a: It's had a long crossing. I'll just let it breathe.
end
v: No charge. Senna overpaid me once.

script sa12 key=IVREL_AFTER_2 present=sap12 route=sa group=IVREL_AFTER_2

room 1 at=12:00 with=a,r,s
title A cold machine | 차가운 기계 | Una máquina de frío | 製冷的機器
[Bgm;r]
in you
r: I can build a freezer that'll hold it for ever. It'd stop falling, mind. It'd just hang there.
s: It would then be, strictly, ice.
a: For ever is what I asked for. It sounded different when it was...
r: Impossible?
a: Yes. So that's how it feels.
? What do you love about it? ++a
  a: The way that it comes down. Oh.
? There's no hurry to choose. +a
  a: There's a little hurry. It's on my shoes.
end
r: I'll leave the plans on the shelf. I won't be hurt if they get damp.

script sa13 key=IVREL_AFTER_3 present=sap13 route=sa group=IVREL_AFTER_3

room 1 at=12:00 with=a,j,h
title A wind for tomorrow | 내일의 바람 | Un viento para mañana | 明天的風
[Bgm;h]
in you
a: The kite's finished. It has a pocket, the size of a jar. I didn't plan that either.
h: Tomorrow at dusk: a steady north wind, and very cold high up. I am being accurate, dear. It is my present to you.
j: UP THERE IT'D BE REAL SNOW AGAIN. FOR ABOUT TEN MINUTES
a: Ten minutes, or for ever.
? I'll be there for either. ++a
  a: Then neither is quite so large.
? Senna would know. +a
  a: She'd say that my knots were slack. And then she'd go up the hill.
end
h: Wear the earmuffs.

script sa14 key=IVREL_AFTER_4 present=sap14 route=sa group=IVREL_AFTER_4

room 1 at=08:00 with=a,y party
title The hill or the shelf | 언덕 아니면 선반 | La colina o el estante | 山丘或架子
[Bgm;a_sad]
in you
y: I've made you a garland. It's for whichever you decide. It goes with both.
a: There's a spoonful left. I keep starting the sentence and I can't find the end.
a: Keeper, you finish it. I think that I'm going to...
? ...fly it. ++a
  a: Yes. That's how it went.
? ...keep it a little longer. +a
  [TRIGGER;ane]
  a: Yes. I'm not ready, and that's allowed.
end
y: I'll bring a flask.

script sage key=IVREL_AFTER_4_GOOD_END route=sa group=IVREL_AFTER_4_GOOD_END,IVREL_AFTER_4_GOOD_END_EXTRA voices=sage download=sa

room 0 at=18:00 with=a
title Letting out | 줄을 풀다 | Soltar hilo | 放線
[Bgm;light]
a: I'm on the hill. The wind came, just as she said.
novel
[Bg;open_sky]
> The kite goes up until it is a full stop. Ivrel pulls the thread that lifts the lid.
> For a while, nothing. Then it snows on the apple blossom, on the harbour, on everybody.
a: \std\sa\0\1\m I'd forgotten that it was this big. I'd only been looking at it through the jar.
a: It's landing on you too. Good. Now it's the one that we...
> You say: flew a kite in.
end
[GameOver;good]

script sane key=IVREL_AFTER_4_NORMAL_END route=sa group=IVREL_AFTER_4_NORMAL_END,IVREL_AFTER_4_NORMAL_END_EXTRA voices=sane download=sa

room 0 at=18:00 with=a
title One flake | 눈 한 송이 | Un copo | 一片雪花
[Bgm;a2]
a: Nerith's machine is running. It hums in B flat.
novel
[Bg;fog_cellar]
> One flake hangs in the middle of the jar, perfectly still.
a: \std\sa\0\0\m It'll finish falling when I'm ready. I've hung the kite where it can see.
a: Come back next spring, and ask me again.
end
[GameOver;normal]

texts ivrel_text_message

text a11_0_v
v: Welcome back. Bring a coat.

text a11_2_v
v: Parcel delivered. Ivrel is holding it like a baby.

text a11_2_a
a: You missed the paper arriving. It's very white. I'll tell you when it's something.

text a12_1_s
s: You were absent from a discussion of eternity. Minutes are available. Regards, Corvin.

text a12_1_r
r: Offered Ivrel a freezer. Feel like a villain. Look in on them?

text a13_1_j
j: KITE'S DONE. IT'S GORGEOUS. WHERE WERE YOU

text a13_1_h
h: North wind tomorrow, my barometer. Do not miss that as well.

text a14_1_g
g: one spoonful left

text a14_1_h
h: The wind is in the wings, dear.

text a14_1_y
y: I've saved you some of the flask.

text a14_1_j
j: HILL. DUSK. RUN

text a14_1_s
s: Your attendance is requested, and would be liked. Regards, Corvin.

texts ivrel_text_message_mc_answered

text a11_1_a
a: Thank you for sitting up with a jar.
