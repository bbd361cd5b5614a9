# One story for each of the five, some time after their good ending.

script hae key=TORVANE_AFTER_END group=TORVANE_AFTER_ENDING voices=hae_*

room 0 at=19:00 with=h
title An Encore | 앙코르 | Un bis | 安可
[Bgm;h_love]
in you
h: My barometer. The theatre opens in one hour and I have forecast a fine evening.
h: It IS a fine evening. I keep going to the window to be sure. It is intolerable.
? I'm in the front row.
  h: Then I shall aim the thunder slightly to your left.
? Do you want me backstage?
  h: I want you everywhere. Backstage will do.
end
novel
[Bg;lamp_room]
> The old thunder sheet has been polished. She stands before it with her shoes off.
h: \std\h\0\2\m Nineteen years ago I said there would be a storm, and everyone stayed at home.
h: I thought that they had left me. They had only believed me.
> Beyond the curtain, four hundred people have come without umbrellas, because she told them to.
h: \exp\h\0\1 Oh, look at them. All dry. Hand me my mallet, dear.
end
h: Six curtain calls. Outlook for the rest of my life: warm, with you at times.

script gae key=DRAV_AFTER_END group=DRAV_AFTER_ENDING voices=gae_*

room 0 at=12:00 with=g
title An Empty Jar | 빈 병 | Un tarro vacío | 空罐子
[Bgm;g]
in you
g: it is noon
g: i am outside
? Are you all right?
  g: bright. otherwise yes
? Stay there, I want to see this.
  g: bring sunglasses. mine
end
novel
[Bg;harbour]
> He is sitting on the harbour wall with the jar on his knees, and the lid beside it.
g: \std\g\0\0\m the fog went home
g: thought i would miss it
> He holds the jar out towards you, a little too quickly.
g: \exp\g\0\1 breathe in it. please
end
g: lid is back on
g: new label. just your name

script sae key=CORVIN_AFTER_END group=CORVIN_AFTER_ENDING voices=sae_*

room 0 at=09:00 with=s
title Out of Office | 부재중 | Fuera de la oficina | 不在辦公室
[Bgm;s]
in you
s: It is my first day of retirement. I have finished it. What does one do next? Regards, Corvin.
? Nothing. That's the idea.
  s: Is there guidance?
? Meet me in the garden.
  s: I shall bring an agenda.
end
novel
[Bg;old_garden]
> He has brought two deckchairs, and numbered them.
s: \std\s\0\0\m For forty years I wrote down what other people had lost. It saved me looking for anything myself.
> A breeze lifts the agenda off his knee and takes it over the wall. He watches it go.
s: \exp\s\0\1 I believe that I shall not report that.
end
s: Same time tomorrow. No particular reason. Love, Corvin.

script yae key=PELLARO_AFTER_END group=PELLARO_AFTER_ENDING voices=yae_*

room 0 at=16:00 with=y
title The Sixth Summer | 여섯 번째 여름 | El sexto verano | 第六個夏天
[Bgm;y]
in you
y: Could you come to the greenhouse? Nothing's wrong. There's a plum.
y: Just the one. I've apologised to the wasps, but they can't have it.
? Six years, exactly as you said.
  y: I did hope you'd forget that you were only staying until it fruited.
? I'll bring a knife and two plates.
  y: Three. Mizzle likes to be asked.
end
novel
[Bg;greenhouse]
> It is small and a bit lopsided. Mizzle hangs above it like a proud aunt.
y: \std\y\0\1\m Half each. How is it?
> It is the sourest thing that you have ever eaten. You say that it's fine. It begins to rain.
y: \exp\y\0\6 They get sweeter every year, Gran said. You'd have to stay and check.
end
y: I've planted a walnut. They take fifteen.

script jae key=MIRELKA_AFTER_END group=MIRELKA_AFTER_ENDING voices=jae_*

room 0 at=06:00 with=j
title Open Water | 먼바다 | Mar abierto | 外海
[Bgm;j]
in you
j: WAKE UP. I CHECKED THE FUEL
j: TWICE. I DON'T KNOW WHO I AM ANY MORE
? Where are we going?
  j: ACROSS. THE WHOLE WET THING
? Is there breakfast?
  j: FORTY BUNS. THEY'RE ALSO THE BALLAST
end
novel
[Bg;open_sky]
> The island shrinks to the size of a hat. This is where she always used to turn back.
j: \std\j\0\2\m Can you hold the rope for a bit? It's not the rope that needs holding.
> You take her hand instead. Something leans gently on the back of the balloon.
j: \exp\j\0\1 There it is. There's my tailwind. It was waiting for me to go first.
end
j: LANDED. NO IDEA WHERE. BEST DAY OF MY LIFE
