route v TOLVEK forks=7,9,10 trust-at-second guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist,astronomer,mayor,knitter,lifeguard,designer,catlover,attendant,estateagent

day 5
Behind the clock
v: Took your invitations round with the mail. Seventeen's a full house, the Inspector says.
v: That's the letter, behind the clock. It's for me. There's a breeze in it. You can see it breathe.
? Whose writing is it? +45v
  v: Marit's. My sister. She presses hard.
? A letter keeps. Leave it be. +16vb
  v: That's what I tell it.
? Is that clock right?
end

day 6
What the words were
v: It was about a boat shed. Father left it to us both. I said I'd not set foot on Nimbra till she said sorry.
? And what if that's what the letter says? +45v
  v: Then I've been thirty years at sea for nothing. You see the difficulty.
? A man should stand by his word. +16vb
  v: Or float by it.
? Was it a good shed?
end

day 7
The green door
y: There's a lady who comes to the quay every day at high water, and looks at the ferry, and buys one fish.
v: She never liked fish.
? That's eleven thousand fish, Tolvek. +45v
  v: Aye. I've counted too.
? She could always come aboard. +16vb
  v: She could. It's a short plank.
? Perhaps she has a cat.
end

day 8
Regulation 4
x: Mail must be delivered to an address on land. I do not make the rules. I do, in fact, but I made that one some time ago.
v: So I can't open it unless I go ashore, and I can't go ashore unless it's open.
? You could go ashore without being owed anything. +50v
  v: That's a deep channel. Give me a tide to think.
? Then it's out of your hands. +48vb
  v: Restful, that.
? Could we bring some land aboard?
end

day 9
Sea legs
r: I've rigged him a practice quay on deck. Two flagstones and a dandelion. He's been sick twice.
v: It keeps so still. It's not natural.
? Hold my arm. One foot will do for today. +50v
  v: Did both. Don't tell the boat.
? You belong at sea. We could just keep sailing. +48vb
  v: There's a lot of it, to be sure.
? Mind the dandelion.
end

day 10
High water
v: She wasn't on the quay today. First time. Ossric says it's only a cold.
v: I'd always thought there'd be another tide.
? There's one tomorrow. Take it. +20v
  v: I've blacked my boots. Had to find them first.
? She's given up. So can you. +48vb
  v: Aye. Well. That's that settled.
? There's a lot of it about.
end

day 11
The plank
v: Tied up at the steps. Both ropes.
s: Doors at noon. The Inspector requires seventeen witnesses, so answer every letter that you can. Regards, Corvin.

ending b1
A man of his word
[Bg;harbour]
v: \std\v\0\0\m You've put my mind at rest. I was close to doing something.
> The ferry is withdrawn in the autumn. He anchors it forty yards out, where he can see a green door.

ending b1r
Passenger
[Bg;harbour]
v: \std\v\0\0\m You've been no trouble. Most aren't. Mind the step as you go.
> He washes the other mug, and hangs it up at the back.

ending b2
Open water
[Bg;open_sky]
> You sail on the ebb, with the mail still aboard. There is always somewhere else not to land.
v: \std\v\0\0\m Letter's stopped breathing. Must be the climate.

ending b2r
Two flagstones
[Bg;harbour]
v: \std\v\0\0\m Put out my arm and there was nobody on the end of it. No blame. I've given Nerith her quay back.
> He keeps the dandelion, in the other mug.

ending b3
Return to sender
[Bg;harbour]
> He writes "Gone away" on the envelope, and throws it to Ossric, who does not want to catch it.
v: \std\v\0\0\m First time I've ever lied to the Post.

ending normal
One fish
[Bg;harbour]
> The house is not full, and the Office is to close. But a man in black boots is walking up the street as if it were a ladder.
v: \std\v\0\0\m Marit. I've not read it. I'm sorry anyhow. I've brought a fish.
> The green door stays open for a good while, letting the warm out.

ending good
Delivered
[Bg;lamp_room]
v: \std\v\0\0\l That's mine. I'm the fellow. I'm at home.
> The envelope lets out a breeze that smells of tar and shavings. The note says, "Shed fell down. Come for your tea."
x: \std\x\0\0\r \dis\v\x An item has been returned before a full house. I am obliged to find this Office necessary. How vexing.
[Bg;tolvek_ashore]
v: It'll be cold by now, that tea. Come with me, {0}. I walk better with a crew.
[PlayGoodEndingMovie;v]

texts as_text_message

text v1_1_1_x
x: The captain set out two mugs this morning. One was not used. I merely record it.

text v1_3_1_y
y: Do you know anyone who'd like some fish? There's a lady with rather a lot.

text v2_1_1_1_g
g: captain's stuck. legally

text v2_1_1_2_y
y: I've sent Tolvek a bag of soil, in case it counts.

text v2_2_1_r
r: Built a quay on a boat. You had to be there. Really, you had to, he needed an arm.

text v2_3_1_r
r: No lady on the quay today. He's polished the same bit of rail for three hours.

text v2_4_1_1_h
h: The captain has BOOTS, my barometer. Come at once.

text v2_4_1_2_s
s: Dear {0}, the doors are open. Regards, Corvin.

text v2_4_1_3_j
j: he's on the PLANK!! hurry UP
