script c13 key=COMMON1_3 absent=ca13 present=cp13 route=c1 group=COMMON1_3 download=c1

room 1 at=02:00 call=1_12_j with=g,j
title Butter
[Bgm;g]
in you
g: she's out
j: I smell like a croissant and I can't sleep
j: Drav, if you could hand something in and never feel it again. would you
g: came here to. nineteen years ago
g: got as far as the counter
j: and??
g: asked for a job instead
? I'm glad you kept it. ++y +g
  g: some nights so am i
? Would you, Mirelka? ++j
  j: the race? I got halfway over and the wind just... left. six hours in the sea in a basket
  j: no. it's MINE. I just wish it was smaller
? best wrong turn ever ++g
  g: decent pension
end
j: what about you, Keeper. you never say if YOU'RE fine
? I'm better since a cloud moved in. ++y
  m: No rainfall.
? I'm having the time of my life. ++j
  m: No rainfall.
? adequate ++g
  g: [EMOTICON;happy]
end
g: sleep. both of you

room 2 at=09:15 with=y,s,h
title Mizzle goes out
[Bgm;y_fun]
in you
m: Notice. Item 4471 left the Keeper's kitchen at dawn by the cat flap. It is approaching the lighthouse.
h: Exactly as I failed to predict!
y: It's here! It's at the greenhouse door. Hello. Oh, you're smaller than your picture.
? Let it come to you. ++y
  y: I'm holding very still. I'm good at that.
? It's never gone that fast for ME! ++j
  h: Jealousy! Now it is a proper opera.
? it doesn't have a cat flap face ++g
  s: Nor, I believe, have you a cat.
end
y: It's gone right past the other clouds. It's stopped over my hat.
y: It's gone ever so quiet. It's raining straight down.
s: Pellaro, perhaps you would come indoors.
y: It's warm. It smells of
y: I've got to go and do the compost.
out y
h: He did the compost yesterday.
? Should someone go after him? ++y
  s: In a little while. He likes to be found, but not at once.
? Straight down. STRAIGHT DOWN, Corvin! ++j
  s: I heard, thank you.
? weather knows its person ++g
  s: So I have always been afraid.
end
m: Item 4471 is returning to the Keeper. Slowly.

room 3 at=12:00 with=j,g,h
title Nobody mentions it
[Bgm;chat2]
in you
j: so we're all not mentioning it
g: correct
h: I have not mentioned it so hard that I have had to lie down.
j: what do we DO though. we can't just TELL him
g: has to say it himself
g: that's the rule. also true
? We make it easy for him, and we wait. ++y
  h: Waiting! The one part I was never offered.
? We throw the best party ever, so he's not alone when he does. ++j
  j: ten witnesses?? I'll get him a CROWD
? we leave the door open ++g
  g: and the kettle on
end
h: And it is not only him, is it? One has a jar. One will not fly over a puddle.
j: one is WRONG ON PURPOSE every morning
h: [EMOTICON;shocked]
g: whole office is unclaimed
? Then it's lucky you have a Keeper. ++y
  g: temporary
  j: shut UP Drav
? Seven days. I can fix at least one of you. ++j
  j: dibs. no wait. not dibs. maybe dibs
? good place to be kept ++g
  g: dry, mostly
end

room 4 at=15:45 with=s late=j
title Page 212
[Bgm;s_sad]
in you
s: I know that the ledger has been consulted. There is butter on it.
s: The page is in my breast pocket. It has been there for twenty-two years, and has been through the wash twice.
s: I shall not read it out. I gave my word to the customer.
? You kept it close, all this time. ++y ++s
  s: One does not like to file a thing like that.
? Sorry about the butter. ++j +s
  s: I had assumed that it was not Drav.
? and the cloud? ++g +s
  s: I left a window open. It was to go out with the Turning Wind, and every year it hid.
end
in j
s: Then one spring the customer came back, six feet tall, and asked if we needed help with the strays. He remembered nothing.
j: and you hired him
s: It was that or weep.
? You didn't do anything wrong. ++y ++s
  s: I did, you know. But I should do it again, and that is a comfort.
? You big SOFTIE. ++j +s
  s: That is not a recognised grade.
? why's it back now ++g
  s: It is wearing thin. I do not think that it can hide another year.
end
s: If he asks for it, it is his. Regards, and I do mean that, Corvin.

room 5 at=19:30 with=y,j,g
title Soup
[Bgm;y_sad]
in you
y: Sorry about this morning. I've turned the compost four times. It's practically dizzy.
j: no problem!! nothing happened!! lovely hat!!
g: smooth
y: I know you're all being kind at me. I can feel it through the wall.
y: I'm not ready to think about it. But I'm not going to say the word, either. The one that wets the Keeper's floor.
? That's plenty for one day. ++y
  y: Is it? Oh, good. It felt like a lot.
? Say a different word. Any word. LOUDLY. ++j
  y: TURNIP. \bs
  y: Gosh. That does help.
? floor appreciates it ++g
  y: Give it my best.
end
j: I made YOU soup for once. it's on the step
y: What kind is it?
j: hot
g: i brought a spoon
? I wish I could be there. ++y
  y: You are, a bit. I've propped you against the watering can.
? Save me some hot. ++j
  j: I'll fly it over!! by the LAND route
? big of you, the spoon ++g
  g: it's my good one
end
y: [EMOTICON;happy]

room 6 at=22:00 with=s,h,y,j,g story-with=y checkpoint=common1
title The staff photograph
[Bgm;op]
in you
s: It is the custom, one week before Claiming Night, to take the staff photograph.
h: My good side is the front.
j: Mizzle came back for it!! it's sitting on the lamp!!
m: Hold still. Say "isobars".
[Ani;flash]
m: [IMG;staff_photo]
g: we left a gap
y: On the right, by the stairs. That's you, Keeper.
s: From tomorrow there is a great deal to do, and the Keeper cannot help all of us at once. I expect that it is already clear where they are needed.
? In the greenhouse, I think. ++y
  y: I'll clear a stool.
? Up in the air! ++j
  j: [EMOTICON;love]
? downstairs ++g
  g: mind the ninth step
end
s: Seven days. Good night, everyone. Regards, all of us.
story After the lamp is lit
[Bgm;y_sad]
[Bg;lighthouse_night]
> The others go home along the sea wall, arguing about bunting. The lamp turns, and turns again.
[Bg;greenhouse]
y: \std\y\0\0\l You can come in, you know. I can see you behind the water butt.
> \std\ven\0\2\r A very small cloud edges round the door.
y: \exp\y\0\2 I don't know you. I'm sorry. I've been trying all day.
y: \exp\y\1\0 But you look as if you've come a long way. And the end row is a bit dry.
[SFX;drizzle]
> \exp\ven\1\1 Mizzle rains on the end row, carefully, the way that somebody once showed a boy.
y: \exp\y\0\1 \dis\ven By the leaf, never the stem. That's right.
y: \std\y\0\5\m2 \dis\y Who taught you that?
[Bg;lighthouse_night]
> Far out over the strait, the wind begins to think about turning.

texts text_message

text c1_3_2_1_s
s: Your cloud paid us a visit. It has been sent home with a receipt. Regards, Corvin.

text c1_3_2_2_y
y: Mizzle came to see me. I was a bit rude and ran away. Could you tell it that it wasn't anything it did?

text c1_3_4_s
s: I made a confession this afternoon. It is in the minutes, should you want it. Regards, Corvin.

text c1_3_5_y
y: Mirelka made me soup. I think it was tea with a potato in it. I had two bowls.

text c1_3_6_j
j: we did the staff photo and left a gap for you!! you look GREAT
