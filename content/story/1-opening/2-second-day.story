script c11 key=COMMON1_1 absent=ca11 present=cp11 route=c1 group=COMMON1_1 download=c1

room 1 at=00:40 with=g late=j
title Jar ninety-one
[Bgm;g]
in you
g: stocktake. it takes all night
g: fog is hard to count
in j
j: why is it so QUIET down there, I can hear my own hair
g: why are you up
j: patching the balloon!! a sheep ate the bit that says THIS WAY UP
? You should both be in bed. ++y
  g: this is my noon
? I'll hold the torch, Mirelka! ++j
  j: from your house?? I love the commitment
? how do you count fog ++g
  g: slowly. then again
end
g: [IMG;drav_jar]
j: that one's not on the list. it's NEVER on the list
g: it's not lost
g: i know where it is
? Is that the one from home? ++y +g
  g: maybe
? Open it! Just a sniff! ++j
  g: then it's out. then gone
? it's a good jar ++g
  g: it's a very good jar
end
j: ...I'm bringing you a cocoa and you can't stop me
g: stairs are steep. go slow
out j
g: she won't go slow
[SFX;music_bongo_on]
g: she's fine. cocoa isn't

room 2 at=08:00 with=h,y
title The morning forecast
[Bgm;h]
in you
h: Islanders! Today: a sun like a brass gong, and not one drop! \bf
h: [IMG;torvane_forecast]
y: I'll shut the greenhouse vents, then.
h: How is the infant? Has it thundered yet? I could give it lessons.
? It watered my basil, very carefully. ++y
  y: All by itself? Somebody taught it that. That's a gardener's cloud.
? It made a tiny spark and scared itself. ++j +h
  h: A natural! We all scream at our first.
? it's under the sink. thinking ++g
  y: They do need their own time.
end
y: What sort of rain is it, would you say? Every cloud only has the one. It's whatever it was raining on the day it got lost.
m: Analysis of teapot: warm, fine, late August. Traces of plum.
y: Plum.
h: You have gone quite pale, dear. For a man the colour of a loaf.
? Does that remind you of something? ++y
  y: No. I don't think so. It's like a word on the tip of my nose.
? A clue! To the orchards! ++j
  h: There is not a plum tree left on Nimbra. They built the ferry car park on the last.
? noted. not asking ++g
  y: Thank you. I wouldn't know what to answer.
end
y: I'd better see to those vents.

room 3 at=11:30 with=j,s late=y
title Posters
[Bgm;y_fun]
in you
j: made a poster!! FOUND: CLOUD. IS IT YOURS?? WHY NOT??
s: I have made one also. "Notice is hereby given of a Nimbostratus (Minor)." It continues overleaf.
j: it continues over SIX leafs
in y
y: I just drew its face and wrote "It misses you".
? Pellaro's. I'm welling up. ++y
  y: Oh no, sorry. I can draw it less sad.
? Mirelka's. It has urgency. ++j
  j: it has GLITTER too, you can't see it on the phone
? just "cloud" and an arrow ++g
  s: Drav submitted precisely that. Have you been conferring?
end
s: We shall use all of them. Now, distribution. There are forty lamp posts on the island.
j: or!! I tip the whole box out at six hundred feet
s: That is littering.
j: it's PRECIPITATION
? Could we hand them out with Ossric's buns? ++y
  y: Everybody reads a bun bag! That's so clever.
? Technically, she's right. ++j
  s: I have looked it up and I am sorry to say that she is.
? put one in the cellar ++g
  j: nobody goes down there but Drav. oh. you want him to HAVE one. aww
end
s: Lamp posts first. Mr Holmwyck has eaten the drawing pins, so bring string. Regards, Corvin.

room 4 at=15:00 with=s,h late=g
title The first claimant
[Bgm;s]
in you
s: The posters have worked. A gentleman is at the counter, claiming the cloud.
h: He has a very small moustache. I distrust it.
s: I asked him to describe the day he lost it. He said, "Oh, you know. Wet."
? Ask him what it smells like. ++y
  s: He says "value". I am writing that down.
? Set the goose on him. ++j
  h: Mr Holmwyck is already removing his lanyard.
? ask what he does ++g
  s: An excellent question. One moment.
end
s: He owns a car wash.
h: [EMOTICON;angry]
in g
g: woke up. heard honking
s: The claim has been withdrawn. The gentleman is up the flagpole.
g: you can't fake it anyway
g: weather knows its person
? How does it show that it knows? ++y
  g: goes quiet. rains straight down
? So we just parade it past everyone! ++j
  g: nine thousand people. sure
? like you and the jar ++g
  g: going back to bed
end
h: It is never the ones who come to the counter, you know. It is the ones who walk past it very fast.
* h: Like the cheesemonger, though he has other reasons. I shall have him write to you.
[Add;cheesemonger]

room 5 at=19:00 call=5_6_j with=j,y
title The strait
[Bgm;j]
in you
j: evening patrol!! netted two gusts and somebody's heatwave
y: Well done! Did you get the sunbeam off Gannet Rock? It's been out there since spring.
j: that's over the water
y: Only a little way.
j: the light was wrong
? The sunbeam can wait. Get home safe. ++y
  j: you sound like Pellaro. it's like being hugged by two sofas
? I'd fly out there with you. ++j
  j: ...you would, wouldn't you. you don't even know how bad I am at it
? the light's often wrong ++g
  j: THANK you. it's a known problem with light
end
j: anyway I'm fine!!
[SFX;drizzle]
m: Rainfall reported in the Keeper's kitchen.
y: That's twice now.
j: it's a RAIN cloud, it's allowed
? It sounded sorry for you. ++y
  j: well tell it to stop being so perceptive
? Tell me about the race some time. ++j
  j: who said there was a race. there was a race. some time
? i'll get the mop ++g
  j: sorry about your floor
end
y: I've left soup on the mooring post, Mirelka. It's leek.
j: it's always leek
j: thanks

room 6 at=22:15 with=g,y,j
title An experiment
[Bgm;g2]
in you
g: theory. need volunteers
g: say something untrue, mirelka
j: I have never hit a cow
m: No rainfall.
g: not lies, then. pellaro. how's your back
y: Oh, it's fine.
[SFX;drizzle]
m: Rainfall reported in the Keeper's kitchen.
y: [EMOTICON;shocked]
g: rains when you say fine
g: and aren't
? Pellaro, what happened to your back? ++y
  y: I carried a frost upstairs. It looked tired.
? We own a LIE DETECTOR for FEELINGS! ++j
  j: we must never let Corvin near it, he'd flood the county
? elegant work, drav ++g
  g: had a spare night
end
y: The poor thing. Then whoever lost it must have said they were fine, that day. And it's been waiting ever since for the rest of the sentence.
j: ok that's the saddest thing I ever heard and I'm eating crisps
? Let's all try not to say it for a while. ++y
  y: I'll have to learn some other words.
? We'll find them, and they'll finish it. ++j
  j: YES. by FORCE if necessary. gentle force
? and how are you, drav ++g
  g: adequate
  m: No rainfall.
end
g: buy a bucket, keeper

texts text_message

text c1_1_3_y
y: We made posters! I saved you one. It's the one where Mizzle's eyes came out level.

text c1_1_4_h
h: An impostor came for your cloud, my barometer. He has been dealt with. Do not ask about the flagpole.

text c1_1_5_y
y: If your kitchen got wet around seven, that was us. Sorry. Mirelka's had a long day.

text c1_1_6_g
g: don't say "i'm fine" indoors
g: will explain
