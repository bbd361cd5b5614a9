route g DRAV forks=7,9,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist

day 5 at=01:00
The ninth step
g: you came. mind the step
g: posted your invitations. don't thank
g: that's the jar. top shelf
? what was the harbour called +35g
  g: skerrow. nobody's asked since
? never open it. never +19gb
  g: that's the plan
? It's chilly down here.
end

day 6 at=01:00
Inventory
g: four thousand fogs. all labelled
g: mine's got no label
? what would it say +35g
  g: "morning i left. didn't wave"
? it only needs you +19gb
  g: and i only need it
? Four thousand is a lot.
end

day 7 at=01:00
A quarter inch
g: level's down. quarter inch
s: No seal is perfect, I am afraid. It has perhaps a year. Regards, Corvin.
? so keeping it loses it too +35g
  g: hate that. say it again
? more wax. colder cellar +19gb
  g: fetching the candles
? Could it be the light?
end

day 8 at=01:00
A letter from Skerrow
j: Drav's got POST. from a SISTER. he's got a SISTER??
g: one a year. never opened
? i'll sit with you +25g
  g: she's had three children
  g: one's called drav. poor thing
? it would spoil the old skerrow +28gb
  g: yes. they've got streetlights now
? Nice stamp.
end

day 9 at=01:00
Daylight
y: Drav came up to the greenhouse! In the afternoon! I've put him with the ferns.
g: loud, the sun
? stay five more minutes +25g
  g: stayed six. showing off
? come back down. it's safer +28gb
  g: on my way
? Do ferns like him?
end

day 10 at=01:00
The lid
g: someone's calling, in the fog
g: never heard what. lid's on
? you could find out tomorrow +25g
  g: then it's gone
  g: then i'd know, though
? imagine it. that lasts longer +36gb
  g: nineteen years so far
? Probably a gull.
end

day 11
Upstairs
g: ironed my cap
h: He has asked for a chair in the room where the PEOPLE are. Doors at noon, my barometer, and ten witnesses. See to your letters.

ending b1
Wax
[Bg;drav_jar]
g: eleven coats. can't see in
g: but it's safe
> He sits beside a large ball of wax, and tries to remember what colour fog is.

ending b1r
Night shift
[Bg;fog_cellar]
g: \std\g\0\0\m thought you were quiet
g: you were just elsewhere
> The ninth step is mended that winter. Nobody comes down to notice.

ending b2
Shelf four thousand and one
[Bg;fog_cellar]
> He moves his bed downstairs, and then his chair, and then stops answering the speaking tube.
g: \std\g\0\0\m wrote myself a label
g: "not to be opened"

ending b3
Evaporation
[Bg;drav_jar]
> It takes fourteen months. He watches all of it, and it never makes a sound.
g: still a good jar

ending b2r
Nobody to hold it
[Bg;fog_cellar]
g: \std\g\0\0\m lid's stiff. takes two
g: didn't like to ask
> On Claiming Night there is a chair for him in the quiet room. It is very quiet.

ending normal
Let out
[Bg;harbour]
> There are too few witnesses, so he opens it on the harbour wall, with only you. It lasts about a minute.
g: \std\g\0\0\m my sister. "write, you lump"
g: got a pen?

ending good
Skerrow
[Bg;lamp_room]
g: \std\g\0\0\l it's mine. i left, and i didn't wave, and i have missed them every day for nineteen years
j: \std\j\0\0\r \dis\g\j that was NINETEEN WORDS
[Bg;harbour]
> The fog fills the lighthouse, and being claimed, it stays. Somewhere in it a girl is shouting that he can always come back.
g: \std\g\0\1\m ferry's at six. two tickets
[PlayGoodEndingMovie;g]

texts text_message

text g1_3_1_g
g: bad news about the jar
g: come down sometime

text g2_2_1_y
y: Drav came upstairs today, and asked if you'd seen. I said I'd tell you.
