# The rooms' hours, members and calls are in src/story_tables/config/christmas_class_constants.cpp.
# Three answers for one member lead to that member's second day; spread them for the day with everyone.
script spc1 absent=spca1 present=spcp1 titles=christmas1.title. download=spc

room 1
title A crate on the step
[Bgm;carol]
y: There's a crate on the step. It's very cold and it's sighing.
g: thats the snow
y: All of it? For the whole island?
g: label came off
y: [IMG;spc_crate]
in you
? Bring it into the greenhouse, poor thing. +7y
  y: I'll move the leeks. They won't mind. They'll mind a bit.
? The cellar is colder. +7g
  g: correct
? Leave it where it is.
  y: I'll put a scarf on it, then.
end
g: it cant fall unclaimed
story The first flake
[Bg;snowy_lighthouse]
> One flake gets out between the boards, looks round, and does not know where to go.
y: \std\y\0\2\m It's all right. We'll find out whose you are.
> Mizzle, who knows the feeling, carries it back in.

room 2
title Special delivery
j: I HEARD ABOUT THE CRATE!! I say we take it up and tip it!!
in h
h: Snow is not tipped, my barometer. It is unveiled.
? Tip it! I'll hold the other end. +7j
  j: KNEW I liked you!!
? It deserves a proper entrance. +7h
  h: At last, a person of taste.
? Let's read the rules first.
  j: There are RULES for snow??
end
h: I forecast a green Christmas. So there is hope.

room 3
title Regulation 24
s: Regulation 24: no snow shall fall until somebody signs for it. Regards, Corvin.
in v
v: Had a label when it came aboard. Lost it about half tide.
s: Can you recall the name?
v: It was in crayon.
? We'll go through the ledgers together. +7s
  s: I shall put out the second-best stool.
? Can't anyone sign?
  s: Only whoever wished for it.
end

room 4
title Door to door
y: We've asked at forty houses. Everybody wants snow, but nobody remembers asking.
j: I asked down the chimneys!! It's quicker!!
y: Mrs Orrin thought it was a vision.
? Have a sit down, Pellaro. +7y
  y: I might. Just on the edge of something.
? Try the farms next, Mirelka. +7j
  j: ON IT!! Which way is farms!!
end

room 5
title The carol rehearsal
h: If the snow heard singing, it might remember where it was going.
in s
s: The last rehearsal cracked a barometer. Regards, Corvin.
? Sing, Torvane. +7h
  h: Stand back from the glassware.
? I'll fetch the accident book. +7s
  s: Second shelf. It falls open at her page.
end
story One verse
[Bg;lamp_room]
h: \std\h\1\1\m I shall do it quietly. I have never tried.
> It is a small, cracked, lovely sound. Inside the crate, something settles.

room 6
title Dripping
g: its dripping
g: one day left maybe
in h
h: Then it is a tragedy, and I must change.
? Pack it in your coldest fog. +7g
  g: the february. good idea
? Wear the silver, Torvane. +7h
  h: You read my soul.
end

room 7
title Lost property
y: I found a mitten in the straw. It's very small.
in s
s: Then we are looking for a child with one cold hand.
? I'll knit the other one. +7y
  y: I've got green wool. It's all I've got.
? Check the school register. +7s
  s: I have it by heart, but I shall enjoy checking.
end

room 7y
story Green wool
[Bg;greenhouse]
y: \std\y\0\1\m I used to write for snow too. For Gran's garden, so the bulbs would sleep.
y: Could you hold the wool? You don't have to do anything. Just be on the other end.

room 7j
story Above the chimneys
[Bg;open_sky]
j: \std\j\0\2\m Every window's got somebody in it. I always work Christmas, you know. It's less obvious.
j: \exp\j\0\1 Don't tell the others I went quiet.

room 7g
story February
[Bg;fog_cellar]
g: \std\g\0\0\m never snowed at home
g: only fog. i pretended

room 7s
story The register
[Bg;office]
s: \std\s\0\0\m Forty years of children, and I can tell you which of them lost a rainbow.
s: None of them writes, naturally. One does not do it for that.

room 8
title Decorations
h: The tree is up. I have hung it with small lightnings.
in j
j: it BIT me
? It's magnificent. +7h
  h: It is, isn't it? Do not water it.
? Show me your hand, Mirelka. +7j
  j: it's fine!! it's only glowing a bit!!
? Is that safe?
  h: It is festive.
end

room 9
title The night watch
g: ill sit with it
s: I have drawn up a rota. It has your name on it eight times. Regards, Corvin.
? I'll bring biscuits down. +7g
  g: the plain ones
? Put me down for one, Corvin. +7s
  s: In ink?
? Good night, both.
  g: night
end

room 9h
story Under the tree
[Bg;lamp_room]
h: \std\h\0\0\m We did a winter opera once. The snow was torn-up programmes.
h: \exp\h\0\2 I swept it up every night and kept it. I have never told anybody that.

room 10
title Crayon
y: The label's turned up! Holmwyck was sitting on it.
in h
h: Read it, man, I am expiring.
y: It says "For when Dad's boat comes in". There's no name.
? Then we'll watch for the boat. +7y
  y: I'll make a flask.
? What a line. You should have written it. +7h
  h: I am sick with envy.
? Oh.
  y: Yes. That's what I said.
end

room 11
title One boat out
s: One boat is still out: the Patience, with Mr Wick aboard. He has a daughter of six.
j: the strait's black as a boot. he won't find the harbour
s: Then we shall keep the lamp lit, whatever it does to the budget.
? I'll sign for the oil. +7s
  s: You are a credit to the unpaid.
? Can you fly out at first light? +7j
  j: ...over the sea? yes. YES. probably!!
? Until tomorrow, then.
  s: Until tomorrow. Regards, all of us.
end

room 11s
story Trimming the wick
[Bg;snowy_lighthouse]
s: \std\s\0\1\m I have spent thirty-nine Christmas Eves up here with a sandwich.
s: I find that I have made two this year. It must have been an oversight.

calls spc1r download=spc

call 1_3_s
? Hello?
  s: Corvin speaking. I understand that there is a crate.
? You rang?
  s: I did. I understand that there is a crate.
end
s: Kindly do not shake it. Regards, Corvin.

call 2_5_y
? Hello?
  y: Sorry. I only wanted to ask something silly.
? You rang?
  y: Oh, you needn't have. It was something silly.
end
y: Do you think snow minds being walked on? I've always wondered.

call 5_7_j
? Hello?
  j: Was that TORVANE? I heard it from two thousand feet!!
? You rang?
  j: You missed it!! I heard Torvane from two thousand feet!!
end
j: My eyes have gone all runny. It's the altitude.

call 7_9_g
? Hello?
  g: listen
? You rang?
  g: its still going. listen
end
g: thats snow. snoring

call 10_11_h
? Hello?
  h: My barometer, I have done a dreadful thing.
? You rang?
  h: At last. I have done a dreadful thing.
end
h: I have forecast that the boat will be late. Let us pray that I am on form.

texts spc_text_message

text spc1_1_y
y: A crate of snow has come. I've said good night to it from you.

text spc1_5_h
h: You missed my one quiet note. There may never be another.

text spc1_6_g
g: snow is dripping. hurry

text spc1_7_1_y
y: We found a mitten. I can't stop looking at it.

text spc1_7_2_s
s: One mitten, red, left, has been entered as evidence. Regards, Corvin.

text spc1_8_j
j: DO NOT TOUCH THE TREE

text spc1_9_g
g: saved you a stool

text spc1_10_h
h: The label is found, and it has undone me. Do read the minutes.

text spc1_11_j
j: there's a boat still out. can't sleep. you?

lines Text/profile profile_christmas
default_y_0: The leeks have little hats on. | 대파에 모자를 씌웠어요. | Los puerros llevan gorrito. | 韭蔥都戴上小帽子了。
default_j_0: HO HO UP!! | 호호, 위로!! | ¡¡JO JO ARRIBA!! | 呵呵，往上飛！！
default_g_0: festive | 축제 기분 | festivo | 過節中
default_s_0: Season's regards, Corvin. | 성탄 인사 드립니다. 코르빈 드림. | Felices fiestas. Atentamente, Corvin. | 佳節愉快。柯爾文敬上。
default_h_0: Outlook: tinsel. | 전망: 반짝이. | Pronóstico: espumillón. | 展望：金蔥閃閃。
