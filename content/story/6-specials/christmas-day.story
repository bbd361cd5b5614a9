# Three hearts for the voice on the mast lead to its ending. The day with everyone ends well from 100 hearts in all.
script spc2 absent=spca2 present=spcp2 titles=christmas2.title. download=spc

room 1
title Midnight
[Bgm;carol]
g: merry christmas
g: crate is half water
in s
s: The lamp is lit, and the mast has begun reading the shipping forecast by itself.
? Merry Christmas, both of you. +15g
  g: said it first
? I'll go and listen to the mast. +u
  s: Do not stay long. People lose track of time up there.
  [MSG;spcd2_1_u]
end

room 1s
story The second sandwich
[Bg;snowy_lighthouse]
s: \std\s\0\1\m It is cheese. I did not like to presume with pickle.
> You eat it slowly, so that the watch will last.

room 2
title Too early
j: AWAKE!! Is it morning?? Is it NOW??
j: I've checked the fuel. Me. I CHECKED it.
? I'm proud of you. +15j
  j: [EMOTICON;love]
? Go back to sleep.
  j: can't. wearing goggles
end

room 2y
story The other mitten
[Bg;greenhouse]
y: \std\y\0\7\m It's got two thumbs. I was thinking about you and lost count.
y: \exp\y\0\1 She'll have a spare, I suppose.

room 2j
story The edge of the water
[Bg;harbour]
j: \std\j\0\2\m I haven't flown over the strait since the race.
j: If you came too, I'd have to pretend to be brave. That usually works.

room 3
title Before dawn
y: There's a little girl on the sea wall. She's got one mitten.
y: She says she isn't cold. Mizzle's raining on her.
? Take her some cocoa. +15y
  y: I took the whole pan.
? The voice says that the boat is near. +u
  y: It's said that about a lot of boats.
end

room 3h
story An honest glass
[Bg;lamp_room]
h: \std\h\0\0\m The glass says that he will be home by dusk. I can feel it in my earrings.
h: I dare not say it aloud. So I am saying it only to you.

room 4
title The Christmas forecast
h: Today: a heatwave, with locusts.
in j
j: that's the worst one you've EVER done
h: I am trying very hard.
? It's perfect. Keep being wrong. +15h
  h: Frogs by teatime!
? I prefer the forecast on the mast. +u
  h: That is forty years old, my barometer.
  [MSG;spcd2_4_2_u]
end

room 4g
story Foghorn
[Bg;fog_cellar]
g: \std\g\0\0\m fog carries sound
g: could lay a path. need another pair of hands

room 5
title Dinner is postponed
s: Christmas dinner is postponed until all hands are ashore. Regards, Corvin.
in y
y: Holmwyck would like it minuted that it's a nut roast.
? Minuted with pleasure. +15s
  s: Carried unanimously.
? I'm not hungry anyway.
  y: I'll keep you a parsnip.
end

room 5s
story Form 25
[Bg;office]
s: \std\s\0\0\m I have made out the receipt in large letters, so that a person of six may sign it.
s: \exp\s\0\1 I have also bought a crayon. Out of my own pocket.

room 5j
story Lift-off
[Bg;open_sky]
> Pellaro holds the rope until the very last moment, and a little after.
j: \std\j\1\1\m LET GO, Pellaro!! I'm all right!! I'm actually all right!!

room 6
title A speck
g: something on the water
in h
h: A sail? A whale? A critic?
g: a speck
? Keep your eyes on it, Drav. +15g
  g: havent blinked
? The mast saw it first. +u
  g: come down from there
end

room 7
title The Patience
s: It is the Patience. Her engine has stopped, and she is being rowed.
in j
j: I'm right over him!! He's waving an OAR!!
? Everybody to the harbour! +15s
  s: At a brisk walk, please.
? I'll stay by the radio.
  j: you'll miss the good bit!!
end

room 7h
title She said it aloud
h: He will be home by dusk. There. I have said it, and meant it.
in y
y: Nothing's fallen down, Torvane.
h: Give it a moment.
y: Still nothing.

room 7y
story On the sea wall
[Bg;harbour]
y: \std\y\0\0\m I told her it's all right to say that you're frightened. She said, are you?
y: \exp\y\0\1 I said only of asking somebody to dinner.

room 8
title One snowball left
y: There's only about a snowball left in the crate.
g: enough. it multiplies
y: Does it?
g: if its wanted

room 8h
title Right for once
j: Torvane's gone WHITE. She's never been right before, it's like watching someone learn to swim!!
g: shes asking for you
? Tell her I'm on my way. +h
  g: shes pretending not to wait
? Tell her bravo. +h
  j: she BOWED
end

room 8g
title A path of fog
g: laid the fog
j: It's a ROAD!! A road on the SEA!! You can hear the bell all the way down it!!
g: had help

room 8s
title The last of the oil
y: The lamp's running low.
s: I have put in the oil from my own stove. I shall wear a second waistcoat.
y: Corvin, it's December.
s: I am told that I shall have company. I expect to be quite warm.

room 8y
title Two thumbs
y: She likes the mitten. She says the extra thumb is for emergencies.
g: sensible child
story Rehearsing
[Bg;greenhouse]
y: \std\y\0\5\m Would you like to... no. There's a dinner, and... no.
> He is saying it to a leek. You go out, and come in again more loudly.

room 8j
title Over the strait
h: She is a mile out and has not screamed once. I am almost disappointed.
g: shes got a line on him
story Towing
[Bg;open_sky]
j: \std\j\0\4\m Don't look down. I looked down. It's all SEA.
j: \exp\j\0\1 Keep hold of my scarf and I can do this all day.

room 9
title Landfall
j: HE'S IN!! He's IN!!
g: she signed. in crayon
j: So why isn't it SNOWING??
story The lid
[Bg;harbour]
> The crate stands open on the quay. The snow looks at all the faces, and waits to be sure.

room 9h
title By dusk
v: Tied up at dusk, to the minute. Who called it?
h: I did, Captain. Kindly do not spread it about.
story Her cue
[Bg;harbour]
h: \std\h\1\1\m It only wants a cue. Stand by me, my barometer. I have stage fright.

room 9g
title Down the fog road
y: He rowed straight down the middle of it. He says it smelled of biscuits.
s: I shall overlook the use of office fog. Regards, Corvin.
story Rolling it up
[Bg;harbour]
g: \std\g\0\1\m take that end
g: walk towards me

room 9s
title Signed for
g: receipt is signed
j: Corvin's got something in his eye!! BOTH eyes!!
story Duplicate
[Bg;office]
s: \std\s\0\1\m She has drawn me on the back. I appear to be an egg.
s: There is somebody beside the egg. I believe that it is you.

room 9y
title Home
h: The child has been picked up and whirled. I have seen it done worse at the opera.
j: and Pellaro's put on a TIE!! who's THAT for!!

room 9j
title Soft landing
s: Mirelka has landed. On the ground, and on purpose.
y: She's asking if you saw. She's asked four times.

room 10h
title Beginners, please
h: The gallery, my barometer. Bring a coat and low expectations.

room 10g
title come up
g: im on the roof
g: yes. outside

room 10s
title After hours
s: The office is closed. I am nevertheless in it, and should welcome a caller. Regards, Corvin.

room 10y
title There's a dinner
y: There's a dinner. It's in the greenhouse. It's only got two chairs, sorry.

room 10j
title One more flight
j: There's a bit of fuel left!! Want to see it from ABOVE??

room 10
title All hands
s: All hands are ashore, and dinner is served. There is a place laid for you. Regards, all of us.

room 10b
title An empty place
s: We have seen very little of you. Your plate is in the oven. Regards, Corvin.

script spchge voices=spchge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
h: \std\h\1\1\m Tonight: snow.
> And it does, on the word, all over the island.
h: \exp\h\0\6 Twice in one day. You are ruining my reputation, and I want you to go on.
[GameOver;xgood]

script spcgge voices=spcgge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> The snow comes down on a knitted cap that has not been outdoors since spring.
g: \std\g\0\4\m oh
g: \exp\g\0\6 better than pretending. stay
[GameOver;xgood]

script spcsge voices=spcsge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> The window fills with white. Corvin notes the time, and then puts down his pen.
s: \std\s\0\1\m I have a card for you. I could not think how to sign it, as "regards" seemed insufficient.
[GameOver;xgood]

script spcyge voices=spcyge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> Snow settles on the greenhouse, pane by pane, until it is a lantern with two people in it.
y: \std\y\0\6\m The bulbs will sleep now. I don't think I shall. I'm too pleased.
[GameOver;xgood]

script spcjge voices=spcjge_* download=spc

room 0
story
[Bg;snowy_lighthouse]
> You tip the crate together. From above, snow looks like the island coming up to meet you.
j: \std\j\0\6\m I'm not working next Christmas. I'm going to be in one of the windows. Yours, if that's all right.
[GameOver;xgood]

script spcdge voices=spcdge_* download=spc

room 0
story
[Bg;spc_crate]
> Mizzle gives the snow a nudge, and up it goes, and down it comes.
s: \std\s\0\1\l One snowfall, delivered.
j: \std\j\1\1\r And one SNOWBALL, Corvin, DUCK!!
> Dinner is cold by the time that anybody goes in. It is the best that you have ever had.
[GameOver;xgood]

script spcdbe voices=spcdbe_* download=spc

room 0
story
[Bg;harbour]
> The boat is home, and that is the main thing. But the snow waited for one more face, and in the end it fell as rain.
s: \std\s\0\2\m There is always next year. I shall keep the crate.
[GameOver;xbad]

script spcube voices=spcube_* download=spc

room 0
story
[Bg;radio_mast]
u: \std\u\0\0\m You came back. Nobody... comes back. Shall I read... the next one?
> You listen to one more forecast, and one more. When you look up, the snow has come and gone, and there are crocuses.
[GameOver;xbad]

calls spc2r download=spc

call 1_3_s
? Hello?
  s: This is not an emergency. It is a seasonal greeting.
? You rang?
  s: It was not an emergency. It was a seasonal greeting.
end
s: That concludes it. Regards, Corvin.

call 2_5_j
? Hello?
  j: Quick, what's the opposite of seasick?
? You rang?
  j: I needed to know the opposite of seasick!!
end
j: Because I want to be THAT by sunrise.

call 3_5_h
? Hello?
  h: I need a really impossible forecast.
? You rang?
  h: I was in want of an impossible forecast.
end
h: Locusts! Of course. You inspire me merely by breathing.

call 4_6_g
? Hello?
  g: got you a present
? You rang?
  g: yes. got you a present
end
g: its a jar. act surprised

call 5_7_y
? Hello?
  y: I'm doing the sprouts. I thought you might like to hear.
? You rang?
  y: It was only the sprouts. I wanted company.
end
y: I put a little cross in each one, and then I say sorry.

call 8g_10_g
? Hello?
  g: hands still cold?
? You rang?
  g: wondered about your hands
end
g: mine arent. odd

call 9h_10_h
? Hello?
  h: Tell me that I shall be marvellous.
? You rang?
  h: I needed telling that I shall be marvellous.
end
h: No, do not. Just be where I can see you.

call 8s_8_u
? Hello?
  u: The old man... keeps a good light.
? You rang?
  u: I only... wished to say. He keeps a good light.
end
u: Tell him... somebody noticed.

call 9s_10_s
? Hello?
  s: A point of order. Do you care for pickle?
? You rang?
  s: On a point of order. Do you care for pickle?
end
s: I ask with a view to future years.

call 8y_10_y
? Hello?
  y: Would you like to... oh, you're really there.
? You rang?
  y: I did, and I was so relieved when you didn't answer.
end
y: I'll put it in writing. I'm better in writing.

call 8j_10_j
? Hello?
  j: I flew over the SEA!!
? You rang?
  j: Only eleven times!! I flew over the SEA!!
end
j: That's all. I'll be ringing again in a minute to say it again.

texts spc_text_message

text spcd2_1_u
u: Merry... Christmas. Is that still... what one says?

text spcd2_4_2_u
u: You listened. Stay... for the next one.

text spcd2_2_j
j: MERRY CHRISTMAS wake UP

text spcd2_3_y
y: We've found whose snow it is. She's six and she won't come in.

text spcd2_4_h
h: I have forecast locusts. Do not be alarmed; it is a kind of prayer.

text spcd2_5_s
s: Dinner is postponed. Your appetite is requested to wait. Regards, Corvin.

text spcd2_6_g
g: saw a speck

text spcd2_8_1_y
y: There's one snowball left. I'm keeping it in the shade.

text spcd2_8_2_s
s: The snow is now a small item. Please attend. Regards, Corvin.

text spcd2_9_1_g
g: boat is in

text spcd2_9_2_h
h: You have missed the reunion. I wept enough for both of us.

text spcd2_9_3_j
j: HE'S HOME where ARE you

text spcg2_8_2_g
g: fog road worked. thanks

text spcs2_8_2_s
s: I have two waistcoats on and am in good spirits. Regards, Corvin.

text spcy2_8_1_y
y: I've got something to ask you later. It isn't about leeks.

text spcj2_9_3_j
j: did you SEE me land

text spch2_9_1_h
h: I was right, and the roof is still on. Come and look at it with me.

texts spc_text_message_mc_answered

text spc1_1_1_y
y: Thank you for coming to see the crate. I think it noticed.
