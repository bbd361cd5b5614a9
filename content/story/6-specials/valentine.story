script vdhae key=TORVANE_VALENTINE group=TORVANE_VALENTINE download=valentine

room 0 at=18:00 with=h
title A forecast for one | 한 사람을 위한 예보 | Un pronóstico para una persona | 只給一個人的預報
[Bgm;h]
h: I have prepared a special bulletin, my barometer. It has an audience of one.
? Should I bring an umbrella?
  h: Bring a handkerchief.
? I'm on the stairs already.
  h: Slow down! I am not lit.
end
novel
[Bg;vd_sky]
h: \std\h\1\1\m This evening: cold, dull, and nobody the least bit fond of you.
> Torvane's forecasts are always wrong. She waits, rather pink, for you to work it out.
h: \exp\h\0\6 The outlook is the same for years and years.
end

script vdgae key=DRAV_VALENTINE group=DRAV_VALENTINE download=valentine

room 0 at=23:00 with=g
title A very small jar | 아주 작은 병 | Un frasco muy pequeño | 很小很小的罐子
[Bgm;g]
g: found something of yours
? I haven't lost anything.
  g: you didnt notice
? I'll come down.
  g: ninth step
end
novel
[Bg;fog_cellar]
> It is the smallest jar in the cellar. There is hardly anything in it.
g: \std\g\0\0\m your breath. first cold morning
g: you laughed at something
g: \exp\g\0\6 not giving it back. just showing you
end

script vdyae key=PELLARO_VALENTINE group=PELLARO_VALENTINE download=valentine

room 0 at=10:00 with=y
title Not a leek | 대파는 아니에요 | No es un puerro | 這不是韭蔥
[Bgm;y]
y: I've grown you something. It isn't a leek. I want you to be prepared.
? I'd have loved a leek.
  y: Oh, good. There's one as well.
? I'm sitting down.
  y: Could you stand up again and come here?
end
novel
[Bg;greenhouse]
y: \std\y\0\5\m It's a rose. I've had Mizzle on it since November.
> It is small and lopsided, and it smells very faintly of onion.
y: \exp\y\0\6 It grew up among them, you see. I think it's turned out all right. I think I have, lately.
end

script vdjae key=MIRELKA_VALENTINE group=MIRELKA_VALENTINE download=valentine

room 0 at=15:00 with=j
title Skywriting | 하늘에 쓴 글씨 | Letras en el cielo | 寫在天上的字
[Bgm;j]
j: LOOK UP!! No wait. NOW!!
? It says "I LOV".
  j: I RAN OUT OF CLOUD
? Did you check the fuel?
  j: this is NOT the moment!! also no
end
novel
[Bg;vd_sky]
> She comes down in the hedge, and arrives with a good deal of it.
j: \std\j\0\2\m There was more. It was going to go right across to the mainland.
j: \exp\j\0\6 I'll have to say the rest quietly. Come here. Closer. I've never done quietly.
end

# Three bad hearts lead to the dark ending.
script vdsae key=CORVIN_VALENTINE group=CORVIN_VALENTINE download=valentine

room 0 at=17:00 with=s branches
title Form 14-F | 서식 14-F | El formulario 14-F | 14-F 表格
[Bgm;s]
s: A form has turned up in your tray. It is of no importance. Regards, Corvin.
? "Declaration of Particular Regard"? I'll read every word. +3s
  s: There is a second page.
? I'll file it with the rest. +3sb
  s: Quite right. That is the procedure.
end
novel
[Bg;office]
s: \std\s\0\0\m I drafted it myself. There was no form for the purpose, which I thought an oversight.
[BRANCH;]
end

script vdsaew key=CORVIN_VALENTINE_WHITE download=valentine

room 0
story
[Bg;vd_sky]
> There are two boxes at the bottom, "Noted" and "Reciprocated". You borrow his pen.
s: \std\s\0\6\m You have ticked it in ink. It cannot be amended now, you know. I shall see to that personally.

script vdsaed key=CORVIN_VALENTINE_DARK download=valentine

room 0
story
[Bg;lighthouse_night]
> The form goes into the cabinet, between Fog and Frost. He closes the drawer very gently.
s: \std\s\0\2\m It is valid for seven years. I mention it only for completeness.
