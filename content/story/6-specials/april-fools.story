# The rooms' hours, members and calls are in src/story_tables/config/april_fools_class_constants.cpp.
# Thirty hearts for Drav lead to the good ending, and fifteen bad ones to the bad.
script spf absent=spfa present=spfp titles=aprilfools.title. download=spf

room 1
title By order of the goose
[Bgm;chat_ap]
g: why is there a crown
in s
s: You are Chief until midnight. The form is in order, apart from the webbing.
s: [IMG;spf_chief]
g: no
in you
? You'll be good at it. +5g
  g: doubt it
? Go on, Chief. Give us a speech! +5gb
  g: knew this would happen
? I'm only here to watch.
  g: same
end

room 2
title First orders
j: CHIEF!! Permission to fly INDOORS!!
y: And could the leeks have a window? Only if it's no trouble.
g: no. yes
? Two for two. +5g
  g: exhausting
? I'd have let her. +10j
  j: SEE!!
? Louder, we can't hear you. +5gb
  g: stop it
end
story The big chair
[Bg;office]
> The Chief's chair has been empty for so long that a small drizzle is nesting in it.
g: \std\g\0\7\m ill take the floor

room 3
title The morning bulletin
g: bulletin: theres weather
in h
h: Three words! I need three pages merely to clear my throat.
? It's the first right one we've had. +5g
  g: thank you
? Let Torvane do the long version. +10h
  h: Cancel your morning.
? Do it again, with feeling. +5gb
  g: that was with feeling
end

room 4
title The in-tray
s: There are two hundred papers for your signature, Chief.
g: signed the top one
g: pressed hard
in y
y: It's gone through to the desk.
? Efficient. +5g
  g: forty years wasted corvin
? I'll help with the rest, Corvin. +15s
  s: You are a great comfort.
? The leeks got their window, at least. +10y
  y: They're overwhelmed.
end
story Elevenses
[Bg;kitchen]
y: \std\y\0\1\l You get the biscuit with the jam in. It goes with the job.
h: \std\h\0\3\r I have coveted that biscuit for nine years.
> The Chief breaks it into six, and keeps the smallest piece.

room 5
title A member of the public
g: someones at the counter
g: shes crying
in j
j: DO something, you're the CHIEF!!
? Just be how you are. +5g
  g: quiet then
? Tell her a joke! +5gb
  g: dont know any
? Put the kettle on.
  j: ON IT!!
end
story At the counter
[Bg;office]
> She has lost the mist from the morning she got engaged. Drav says nothing for ten minutes, and she tells him all of it.
g: \std\g\0\1\m shelf nine. i kept it nice

room 6
title Reforms
g: new rule. lunch is longer
s: On what grounds?
g: you never finish yours
in h
h: He notices things. How sinister.
? He always has. +5g
  g: dont tell them
? Make a rule about talking more! +5gb
  g: vetoed
end

room 7
title The speech
g: corvin says theres a speech
h: At midnight, before the entire staff. It is traditional.
j: since WHEN
h: Since I thought of it.
? I'll help you write it. +5g
  g: bring a small paper
? It had better be an hour long. +5gb
  g: going downstairs
? You could always hide.
  g: considered it
end
story Ninth step
[Bg;fog_cellar]
g: \std\g\0\2\m had a stammer once
g: five words was safe. then it was habit

room 7h
story Elocution
[Bg;lamp_room]
h: \std\h\0\0\m I invented the speech because he has something to say. It has been stuck for years, like a bone.

room 7s
story The ink pad
[Bg;office]
s: \std\s\0\1\m A goose does not open an ink pad by himself. I say no more. I have to think of the succession.

room 7y
story The window
[Bg;greenhouse]
y: \std\y\0\1\m I only mentioned that window once, three years ago. He'd already measured it.

room 7j
story Indoors
[Bg;lamp_room]
j: \std\j\0\5\m He said no because of the ceiling. He'd looked up how tall I am in the basket. Who DOES that?

room 8
title Drafts
g: draft one: hello
in y
y: It's a strong start.
g: thats all of it
? Say what you'd say to the fog. +5g
  g: thats private. maybe
? Everyone will laugh, you know. +5gb
  g: yes
end

room 9
title Four hours to go
g: crown itches
in u
u: I have made... a speech every night... for forty years. It helps... if one person listens.
g: noted
? I'll be in the front row. +5g
  g: theres one row
? No pressure, Chief! +5gb
  g: ...
? See you at midnight.
  g: maybe
end

script spfge absent=spfgea present=spfgep titles=aprilfools.good.title. voices=spfge_* download=spf

room 10
title Chairs
s: I have put out six chairs and a cushion. The Chief has asked for a second sheet of paper.
story Both sides
[Bg;fog_cellar]
g: \std\g\0\0\m wrote on both sides
g: dont look at me during

room 11
title Midnight
y: He's standing on the crate.
j: SHHH EVERYONE
h: You are the only one shouting.
s: Pray silence for the Chief.
story The speech
[Bg;lamp_room]
g: \std\g\0\0\m I can hear all of you through the floor, every night, and it is the best part of my job.
g: I did not want to come upstairs in case it stopped. It did not stop. So I might come up on Thursdays.
> Nobody can speak. It is the Chief who has to hand round the handkerchiefs.
g: \exp\g\0\1 thats enough of that
[GameOver;fgood]

script spfne absent=spfnea present=spfnep titles=aprilfools.nomal.title. download=spf

room 10
title A short speech
g: speech is ready
g: its short

room 11
title Hello
g: hello. thanks. carry on
h: Is that all?
s: It is the best address that this office has had from a Chief.
y: I liked the middle.
j: SAME AGAIN NEXT YEAR!!
[GameOver;normal]

script spfbe absent=spfbea present=spfbep titles=aprilfools.bad.title. voices=spfbe_* download=spf

room 10
title Out of office
g: left the crown upstairs
g: joke is over

room 11
title Last order
g: last order. no speech
story Bolted
[Bg;fog_cellar]
> At midnight the cellar door is bolted. A sheet of paper lies on the ninth step, too damp to read.
g: \std\g\0\2\m it was quite good too
[GameOver;bad]

calls spfr download=spf

call 1_1_s
? Hello?
  s: For the avoidance of doubt, this is not a prank.
? You rang?
  s: To say that this is not a prank.
end
s: I do not know how they are done. Regards, Corvin.

call 2_2_y
? Hello?
  y: Do you think I have to bow?
? You rang?
  y: I wondered if I have to bow.
end
y: Only I did, and my hat fell on him.

call 3_3_g
? Hello?
  g: chief here
? You rang?
  g: chief did
end
g: just trying it out. hated it

call 3_3_g_a
? Hello?
  g: you missed my bulletin
? You rang?
  g: you missed that too
end
g: summary: theres weather

call 5_5_g
? Hello?
  g: she hugged me
? You rang?
  g: needed to report a hug
end
g: is there a form

call 6_6_j
? Hello?
  j: Lunch is TWO HOURS now!!
? You rang?
  j: Couldn't wait!! Lunch is TWO HOURS now!!
end
j: I've had three. Long live the Chief!!

call 8_8_h
? Hello?
  h: I have lent him my second-best cape.
? You rang?
  h: To confess that I have lent him a cape.
end
h: He is using it as a blanket. It has never looked so well.

call 9_9_g
? Hello?
  g: how long is a sentence
? You rang?
  g: wanted to ask about sentences
end
g: that long? people manage?

texts spf_text_message

text spf_1_s
s: Drav is Chief until midnight. This is not a drill. Regards, Corvin.

text spf_2_j
j: he said NO to me!! with AUTHORITY!!

text spf_3_1_h
h: The bulletin was three words long. I am composing a protest in five acts.

text spf_3_2_g
g: theres weather

text spf_5_1_h
h: Our Chief has consoled a widow, or a bride. I was too moved to catch which.

text spf_5_2_g
g: did a customer

text spf_5_3_y
y: He knew just which shelf it was on. He knows all of them.

text spf_5_4_j
j: I made TEA and nobody DIED

text spf_8_1_s
s: The Chief has requisitioned an eraser. Regards, Corvin.

text spf_8_2_y
y: He's got as far as hello. I think he could do with you.

text spf_9_g
g: midnight. come if you want

texts spf_text_message_mc_answered

text spf_1_1_g
g: thanks for not laughing

lines Text/profile profile_aprilfools
default_y_0: I voted for him, in my heart. | 마음속으로 그에게 한 표 던졌어요. | Yo le voté, de corazón. | 我在心裡投了他一票。
default_j_0: HAIL TO THE CELLAR!! | 지하실 만세!! | ¡¡VIVA EL SÓTANO!! | 地窖萬歲！！
default_g_0: not my idea | 내 생각 아님 | no fue idea mía | 不是我的主意
default_s_0: Acting under orders. Regards, Corvin. | 지시에 따르는 중. 코르빈 드림. | Cumplo órdenes. Atentamente, Corvin. | 奉命行事中。柯爾文敬上。
default_h_0: Passed over for a footprint. | 발자국에 밀리다니. | Postergada por una huella. | 竟然輸給一個腳印。
