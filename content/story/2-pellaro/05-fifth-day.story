# In every choice the first answer lets Pellaro feel things, the second spares him, and the third looks away.
route y PELLARO forks=7,8,10

day 5

room 1 at=08:30 with=s,y late=d
title The guest list
[Bgm;y]
in you
s: Good morning. The Keeper is seconded to the greenhouse, and the guest list is open. It is at present a very clean list.
y: I could ask the beekeeper. Only she's so busy, and I'd hate to be the reason for a bee going without.
s: Last year's two guests were the Oddle twins. I am told that they had mistaken us for a whist drive.
y: They stayed till the end, though. They kept asking who was dealing.
? You're allowed to want people to come, Pellaro. +6y
  y: Am I? It seems a lot to go about wanting, first thing.
  y: I do, though. I'd like the stairs full.
? Leave it all to me. You needn't even think about it. +3yb
  y: Oh, that's a relief. I'll go and not think about it among the leeks.
? Can anybody here play whist?
  s: Holmwyck cheats.
end
in d
d: Honk.
s: Holmwyck has licked the stamps. He has also, I regret to say, eaten four.
s: The rule is simple. They write, and you answer, three times. Read what they say, for people generally tell you what they need.
? Which of them would you most like to see? +6y
  y: The beekeeper knew Gran. I cross the road when I see her, but in a friendly way.
? I'll keep away anyone who might upset him. +3yb
  s: That is a short way back to the clean list, Keeper.
? Three letters each. Understood.
  s: You will go far. Not in this Office, which is round.
end
[Add;beekeeper]
[Add;twins]
s: Two invitations have gone. Regards, Corvin.

room 2 at=13:00 with=y,j
title The lodger
[Bgm;y]
in you
y: I want to be clear that Mizzle's only lodging here in the daytime. It's purely a watering arrangement.
j: he's made it a BED
y: It's a seed tray.
j: it's got a PILLOW
y: [IMG;mizzle_tray]
? You've tucked it in. +6y
  y: The corners were loose. I'd do it for anybody.
  y: I wouldn't, actually. I've got forty clouds and the rest sleep on a shelf.
? It's just another stray. Nobody thinks anything of it. +3yb
  y: That's right. Just another stray. Thank you.
  j: ...ok
? Is a damp pillow good for it?
  j: is a damp pillow good for ANYONE
end
y: It does an odd thing. Whenever I get to the end of a row, it goes on another six feet and waters the floor.
j: maybe it's bad at rows
y: No, it's very exact. It's as if it learned on a longer garden.
? How long were the rows at your gran's? +6y
  y: Thirty-one feet. Mine are twenty-five.
  y: Oh, don't do sums at me, {0}. Not when I'm holding a tray.
? It's probably a draught. +3yb
  y: A draught! Yes. I'll put a sausage along the door.
? At least the floor is clean.
  y: It's coming up in cress.
end
j: ANYWAY I landed on the shepherd again so I invited him. and the laundress. I was wearing her sheets at the time
[Add;shepherd]
[Add;laundress]

room 3 at=18:00 with=h,g,y
title Lessons in wanting
[Bgm;y]
in you
h: Pellaro, my barometer, on Claiming Night a person must stand up and say "mine". I have never heard you say it of so much as a sandwich.
y: I don't know who you mean by "a person".
h: We shall begin with something small. Whose hat is that?
y: It's the one I generally have the use of.
g: oh dear
? Go on. Whose hat? +6y
  y: It's m. It's the hat of me.
  h: Closer! One could hear the furniture moving!
? Don't push him, Torvane. +3yb
  h: I have not begun to push. This is leaning.
? It's a nice hat, whoever's it is.
  y: I'll pass that on.
end
g: try the last biscuit
h: Inspired. There is one biscuit. Drav wants it. Do you want it?
y: Drav should have it.
g: i don't want it
y: Then Holmwyck.
g: he's had four stamps
? Nobody will love you less if you take the biscuit. +6y
  y: That's a very big thing to say about a biscuit.
  y: I've taken it. I feel sick. It's delicious.
? I'll take it, and then nobody has to choose. +3yb
  y: You are good. It's much easier when it's gone.
? What sort of biscuit?
  g: fig. so, low stakes
end
h: Tomorrow, a chair. By the end of the week, who knows? Weather.

room 4 at=22:00 with=y
title Lights out
[Bgm;y]
in you
y: Mizzle's set off back to you. It waited at the door a bit first, like somebody with a coat on who hasn't been asked to stay.
y: I nearly did ask. I got as far as breathing in.
? What stopped you? +6y
  y: If I ask it to stay, it'll be a thing I've got. And things you've got can be sold.
  y: Gosh. I didn't know that was in there.
? It can live with me for good. Problem solved. +3yb
  y: Would you? You've a nice dry sort of kitchen. It'd never need to know.
? It's just come in. It's wiping its feet.
  y: It hasn't any. But I'm glad it tries.
end
y: Do you know why I like leeks? You plant them in a hole much too big, and you don't fill it in. You just water, and they grow until they fit.
y: Nobody ever tells a leek to buck up.
? Then I'll just keep watering. +6y
  y: [EMOTICON;love]
  y: That was meant to be the ordinary smiling one. I'll leave it, though.
? You never have to grow at all, for me. +3yb
  y: That's cosy. I think that's how you get a spring onion.
? Good night, Pellaro.
  y: Good night. Mind the bucket.
end

texts text_message

text y1_1_1_s
s: Dear {0}, the guest list opened in your absence. Guests are invited only in meetings that you attend. Regards, Corvin.

text y1_1_2_y
y: If Mirelka tells you I've made Mizzle a bed, it's a seed tray. The pillow is structural.

text y1_1_4_y
y: Did it get home all right? Not that it's any business of mine. Did it, though?
