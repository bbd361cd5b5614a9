day 10

room 1 at=06:30 with=y,j,h,g
title An empty hat
[Bgm;y]
in you
y: It's gone. I dropped off for ten minutes and it's gone. Is it with you? Please say it's in the teapot.
m: It is not in the teapot.
h: The wind is backing. It will turn tomorrow at midnight. I am sorry, dear, that is a real one.
j: I'm UP. I see it!! it's on the end of the harbour wall. it's just sitting there facing the SEA
g: it heard you
g: "if i can't say it"
y: It's going early so I won't have to. It's being no trouble.
? It's doing what you did. It's letting go of the tree. +6y
  y: Oh, the silly little. Oh, no. No, I'm not having that.
? Perhaps it knows best. It's a kind thing to do. +5yb
  y: It is kind. It's exactly what I'd, yes.
? Has anybody got a net?
  j: it'd go THROUGH, it's two OUNCES
end
j: he's RUNNING. I've never seen him run. it's like a wardrobe coming downstairs
y: im here. its looking at me. i asked if its all right
y: it made a little shape like its fine
? You know what to say to that. Nobody said it to you. +6y
  y: I said, "No you're not, duck. And you don't have to be."
  y: It's back in the hat.
? Then take its word for it. +5yb
  y: I tried. But my arm went and put it in the hat.
? Get your breath back.
  y: It's in the hat. I'm going to be sick, but it's in the hat.
end

room 2 at=13:30 with=s,g,y,j
title Page 213
[Bgm;y]
in you
s: I have been putting page 212 back. In doing so I have had to look at page 213, which I have avoided, as it faces the stump.
s: It is in the hand of the relief clerk. I had gone home that afternoon with a headache.
s: "Ten past five. Elderly person, in gardening boots. Asks if a boy has been in. Asks to take his rain home for him. Refused, not the owner."
y: She followed me.
s: "Called the clerk a name. Then called him duck. Deposited one item, to be kept with the other until he comes for it."
g: shelf ninety. never knew why
g: [IMG;gran_sun]
j: what IS it
s: "Ten minutes of sun. For after."
? She knew you'd come back for it. She never doubted you. +6y
  y: She never said. Four years, and she just let me be ready when I was ready.
  y: By the leaf. Never the stem.
? Open that one and skip the rain. +5yb
  g: says after
  g: she underlined it
? What name did she call him?
  s: It is horticultural.
end
j: I'm not crying it's ALTITUDE
g: you're in the kitchen
y: She wasn't remembering it all by herself, then. She was keeping my place.
? And tomorrow you can take it. +6y
  y: Yes. I'd better wash the hat.
? You've been through enough. That can be the end of it. +5yb
  y: It would be a nice place to stop.
? It's a lovely jar.
  y: It's her piccalilli one.
end

room 3 at=21:00 with=s,y,h,j,g checkpoint=yb3
title The eve
[Bgm;y]
in you
s: The chairs are out. The buns are counted. Holmwyck has been searched.
h: And I have cut the third act. It is now merely long.
s: One formality remains. The programme goes to the printer tonight, and against Item 4471 I must put the name of a claimant.
y: Could I have a minute? I've gone all thin and whistly.
? Have two. It's your name, and you're the one to give it. +6y
  y: Thank you for not helping. I mean that nicely.
? Put mine, Corvin. I'll spare him this. +5yb
  s: I shall put what he tells me to, Keeper. But he does listen to you.
? Is it too late to change the typeface?
  s: By some forty years.
end
j: whatever you put we're still your friends. even the LADDER thing
g: what she said. quieter
y: {0}, do you think I can?
? I think you've been able to since the biscuit. +6y
  y: It was a very formative biscuit.
? I think you need looking after. +5yb
  y: Yes. I expect you'd know.
? I really couldn't say.
  y: No. Sorry. Silly question.
end
s: My pen is ready.

room 4 at=21:00 group=PELLARO2_3_GOOD story-with=y
story The last sip
[Bgm;y_sad]
[Bg;lighthouse_night]
> He spells it for the printer, all seven letters, and draws the P the right way round.
[Bg;greenhouse]
> Afterwards, in the greenhouse, Mizzle climbs out of the hat. It is hardly more than a breath on a window. It lets fall one drop.
[Bg;old_garden]
y: \std\y\0\0\m Oh. It's the end bit. I'm at the counter, and I've let go of the jar, and I'm saying something through the lid.
y: I thought it'd be "goodbye". I've been dreading it all week.
> He takes off his hat, and holds it against his chest.
y: \dis\y It's "wait here".
[Bg;greenhouse]
y: \std\y\0\0\m And you did. You good, good cloud. One more sleep.

day 11

room 1 at=08:00 with=s,j,h,g,y party
title Claiming Night, morning of
[Bgm;y]
in you
s: Good morning. It is the day. The doors open at noon, since some of our guests like to be in bed by dark, and the Night goes on until it is one.
j: I've picked a window!! it even OPENS
g: wearing my other cap
h: The forecast is rain, then sun. I have never been so frightened of being right.
s: The Regulations want ten witnesses. If any letter is still unanswered, Keeper, answer it before you come in.
y: I've washed the hat. I've potted up a bit of the plum. I've been sick twice, quite cheerfully.
? How are you, Pellaro? +6y
  y: Terrified. Sad. Happier than I've ever been. A bit hungry.
  m: No rainfall.
? Save me a currant bun. +3y
  y: I'll save you the second biggest.
end
y: Come in by the greenhouse door. I'd like to see you first, before it's everybody.
s: To your stations. Regards, and good luck, Corvin.

texts text_message

text y2_3_1_y
y: Mizzle tried to run away to sea. I ran after it. We're both having a lie-down.

text y2_3_2_j
j: GO AND READ ABOUT PAGE 213. bring a towel
