ending b1
Under glass
[Bg;car_park]
> He looks at the ticket machine for a long moment. Then he gives back the stool.
y: You're right. You always know what'll upset me. I don't know how I managed before.
[Bg;greenhouse]
> He stays in the greenhouse after that. You read his letters first, and tell him which ones are safe.
y: \std\y\0\0\m It's ever so still in here. Was there a party? No, don't tell me.
> \dis\y Things grown under glass come up tall and pale, and have to be tied to a stick. He is very grateful to the stick.
[Bg;harbour]
m: \std\m\0\0\m Item 4471 left on the Turning Wind. The Keeper asked that nobody mention it.

ending b1r
Very well, thank you
[Bg;car_park]
> He takes out his phone to tell somebody that he is frightened, and looks at your name, and does not feel that he knows you well enough.
y: I won't bother with the wall. It's probably a different wall.
> He pays for five hours in bay fourteen, although the attendant begs him not to.
[Bg;greenhouse]
y: \std\y\0\0\m Thanks for all your help this week, Keeper. I'm fine.
[SFX;drizzle]
> It rains in your kitchen for four days. Then the wind turns, and it stops.

ending b2
A small thunder
[Bg;office]
> At one minute to nine, the bell over the counter rings.
y: \std\y\0\0\l One thunder, please. And a wheelbarrow, and a car park, and a biscuit. You'd better have the whole week.
s: \std\s\0\0\r Pellaro, I beg you. Be angry with me. I have been looking forward to it for so long.
y: \dis\s\y The Keeper liked me better before. Could you use the ruler?
[Bg;greenhouse]
> In the morning he is gluing flowerpots, and humming.
y: \std\y\0\0\m Hello! You must be the new Keeper. Sorry about the mess. I can't think who'd do such a thing.

ending b3
The Keeper's cloud
[Bg;lamp_room]
> The programme has your name in it. You say the words beautifully, and everybody claps, and Pellaro claps the longest.
s: \std\s\0\0\m \dis\s\ven Claimed. It is quite legal.
[Bg;kitchen]
> Mizzle lives on top of your cupboard. It has nobody to draw on, so it never rains again, but it keeps the dust off.
y: \std\y\0\0\m I brought you some leeks. Is that your cloud? It's a dear little thing. Whatever happened to you, to make it?
> On shelf ninety, ten minutes of sun go on waiting for after.

ending b2r
Left blank
[Bg;office]
y: \std\y\0\0\m Leave it blank for now, Mr Corvin. I'll see how I feel on the night.
> \dis\y He had thought that there would be one face to look at while he said it. But you have been so busy, and he does not like to ask.
[Bg;lamp_room]
s: \std\s\0\0\m Item 4471. Does anybody here present claim it?
> \dis\s\ven A straw hat moves, and is only being straightened.
[Bg;harbour]
y: \std\y\0\0\m Wait here, I said. I should have said how long.
> He keeps the plum shoot. It does quite well, considering.

ending normal
Not enough chairs filled
[Bg;lamp_room]
> Corvin counts the guests twice, and then counts Holmwyck, and then takes off his glasses.
s: \std\s\0\0\l We have not ten witnesses. I am so sorry. It cannot go in the ledger.
y: \std\y\0\0\r That's all right. No, it isn't. But I'm going to say it anyway.
y: \dis\s\y It's mine. It's the day they sold Gran's garden, and I wasn't fine, and it's mine.
[Bg;harbour]
> At midnight he carries it to the end of the harbour wall himself, and holds up the hat, and the Turning Wind lifts it out.
y: \std\y\0\0\m \dis\y Don't wait this time. Go and see things. I've got the day now, I'll keep it for both of us.
[Bg;plum_shoot]
> He cries for most of a week, and is much better for it. In April a postcard comes from a farm on the mainland, where a very small cloud is doing the rows.
y: It goes on six feet past the end, they say. Shall we take the ferry on Sunday? I'd like to. That's me wanting something.

# The game plays section 1 of this script straight after section 0.
ending good file=yge_new continued
Claiming Night
[Bg;lamp_room]
> There are people on every stair of the lighthouse, and all of them are holding buns. The twins have brought cards, in case.
s: \std\s\0\0\l Item 4471. One rain, warm, late August. Does anybody here present claim it?
> Nobody breathes. Then a straw hat comes slowly off, with almost nothing in it.
y: \std\y\0\0\r It's mine. Sorry. No, I'm not sorry. It's mine.
y: It was the day they sold Gran's garden, and I said I was fine.
y: \exp\y\0\2 I wasn't. I loved it there, and I wanted to stay. I wanted to scream the street down.
y: \exp\y\0\1 I told it to wait, and it waited. So I'd like to take it home now, please.
[SFX;drizzle]
> The hat fills, and brims, and Mizzle goes up out of it as big as a sofa. It rains on the doctor, the beekeeper and the man who put up the sign. Nobody opens an umbrella, not even the mender.
s: \exp\s\0\2 Page 212. I believe that you will find it in order.
g: now?
y: \dis\s\y Now. It's after.
[Bg;pellaro_rain]
> Drav unscrews a piccalilli jar. It is ten past five on an August afternoon, all the way up the stairs, and it smells of plums.
h: Rain, then sun. Oh, my dears. I was right.

room 1
story
[Bgm;y]
[Bg;lighthouse_night]
> The Turning Wind comes in the night and finds nothing to take.
[Bg;greenhouse]
y: \std\y\0\1\m It sleeps in my hat now. But it keeps looking down the road towards your kitchen.
y: \dis\y So do I, a bit. That's what I was going to ask. We wondered if you'd come on Sundays. And the other days.
? Yes. I told you I'd say yes.
  y: You did. I wanted to hear how it went, though.
? Only if I get the big bun.
  y: No. But you can have half, and that's me really trying.
end
[Bg;plum_shoot]
y: I've planted the plum. It won't fruit for six years, so there's no hurry about leaving.
> He has dug the hole much too big. You water it, and wait for things to grow until they fit.
[PlayGoodEndingMovie;y]
[GameOver;good]
