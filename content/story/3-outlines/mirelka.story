# In each outline the first answer wins trust, the second feeds the trouble, and the third does neither.
route j MIRELKA forks=6,8,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist

day 5
Ground crew
j: welcome to AIR DIVISION!! it's me. I've leafleted the whole island about the party so expect POST
j: today we fly round the edge. all the way round. I know every inch of the edge
? What's it like in the middle of the strait? +40j
  j: wet. quiet. I had a tailwind called Biscuit and halfway over it just wasn't there
? Who needs the sea? Do a loop! +13jb
  j: YES. loops!! you can go SO fast and end up in the same place
? I'll hold the rope.
end

day 6
A puddle
g: she went round a puddle
j: it was a BIG puddle. it had a HORIZON
? Try the duck pond. I'll count you across. +40j
  j: eleven seconds. I screamed for nine. the ducks were really nice about it
? Tell them you could if you wanted to. +13jb
  j: I COULD. I'm getting it printed on the balloon
? Puddles can be deceptive.
end

day 7
The race report
s: I have found the stewards' report. It says that the tailwind was not lost. It says "dismissed". Regards, Corvin.
j: ok so I MAY have shouted that I didn't need any help from anyone. at the wind. while winning
? And it believed you. +25j
  j: nobody ever believes me!! why did it have to START
? Well, you didn't need it. +25jb
  j: RIGHT?? six hours in the sea was a CHOICE
? Stewards exaggerate.
end

day 8
Fuel
h: There is a small wind going round and round Gannet Rock, dear, like a dog outside a shop.
j: that's four miles out. that's four miles of DOWN being WATER
? Check the fuel. Then check it again. Then ask us for help. +25j
  j: there's a little DIAL. has that always been there
? Go tonight, alone. Don't think! +25jb
  j: not thinking is my BEST EVENT
? It might be some other wind.
end

day 9
The hardest word
j: practising. ahem. "I would like some hhh"
y: You're doing ever so well. I'll be underneath in the rowing boat, with soup.
? Nearly. It ends in "elp". +25j
  j: HELP. help help help. oh that's quite fun. HELP!!
? Heroes don't need rowing boats. +30jb
  j: stand down Pellaro. keep the soup warm for the PARADE
? Is it Pellaro's soup, or yours?
end

day 10
Gannet Rock
j: two miles out. burner's off. it's so quiet. I'm so scared I've gone lower case
g: welcome
? Tell it the truth. It can hear you from there. +25j
  j: I said I can't do this without you. something just tugged my scarf
? Show it you made it on your own. +30jb
  j: yeah. LOOK AT ME, BISCUIT. NO HANDS
? How's the view?
end

day 11
Through the window
j: it FOLLOWED ME HOME. it's in the bunting!! it won't come closer till I say it in front of everyone
s: Doors at noon, and ten witnesses, so answer your letters first. The window has been oiled. Regards, Corvin.

ending b1
Round and round
[Bg;open_sky]
j: \std\j\0\0\m four hundred loops!! it's a RECORD!! keep cheering, if you stop I can hear the sea
> You keep cheering. She never goes anywhere again, faster than anyone has ever done it.

ending b1r
Slack rope
[Bg;open_sky]
j: \std\j\0\0\m I looked down for my ground crew and it was a goose. no offence. think I'll stick to the edge
> The balloon goes by your window every day at four. After a while she stops waving.

ending b2
Empty
[Bg;harbour]
> She goes at night, with no lamp and an eighth of a tank. The mail ferry picks her up at dawn.
j: \std\j\0\0\m sell the balloon. I'm fine. I'm going to try being a person who walks

ending b3
No hands
[Bg;open_sky]
> The little wind listens to how well she is doing without it. It is glad for her. It goes away to the south.
j: \std\j\0\0\m I WON. that's what that was. so why's it so STILL

ending b2r
A mile short
[Bg;harbour]
j: \std\j\0\0\m I said "talk to me, Keeper" and there was just hiss. so I turned round
> On Gannet Rock, something goes on circling until the Turning Wind collects it.

ending normal
One crossing
[Bg;lamp_room]
s: \std\s\0\0\l We are short of witnesses. It must go at midnight.
j: \std\j\0\0\r \dis\s\j then I'm going WITH it. as far as the other side. I've checked the fuel TWICE
[Bg;mirelka_aloft]
> They finish the race six years late, and part friends. She comes home by ferry, leaning over the rail to look at the water.

ending good
Tailwind
[Bg;lamp_room]
> She comes in by the door, on foot, which silences the room.
j: \std\j\0\1\m \dis\j it's mine. I told it I didn't need it and I DID. I need loads of things. I need all of YOU, it's disgusting
[Bg;mirelka_aloft]
> Every hat in the lighthouse goes up the stairs at once.
j: get in, Keeper. there's a whole other SIDE to this sea
[PlayGoodEndingMovie;j]

texts text_message

text j1_1_1_h
h: Mirelka waited for you on the roof, my barometer. She says that she was only testing the roof.

text j1_2_1_y
y: Mirelka's had a bit of a morning with a puddle. She might like to be asked.

text j2_1_1_1_j
j: where WERE you. I had a whole feeling and nobody to shout it at

text j2_1_1_2_s
s: Dear {0}, the balloon has a fuel gauge. Kindly mention it to her. Regards, Corvin.

text j2_2_1_g
g: she's practising a word

text j2_3_1_j
j: went a bit out to sea. no big deal. (HUGE deal)
