# The game plays section 1 straight after section 0.
script yge key=PELLARO_GOOD_END absent=yge_new route=y download=y

room 0
story Claiming Night
[Bgm;op]
[Bg;lamp_room]
> There are people on every stair of the lighthouse, and all of them are holding buns.
s: Item 4471. One rain, warm, late August. Does anybody here present claim it?
> Nobody breathes. Then a straw hat comes slowly off.
y: It's mine. Sorry. No, I'm not sorry. It's mine.
y: It was the day they sold Gran's garden, and I said I was fine.
y: I wasn't. I loved it there, and I wanted to stay.
[SFX;drizzle]
s: Page 212. I believe that you will find it in order.

room 1
story
[Bgm;y]
[Bg;pellaro_rain]
> The Turning Wind comes in the night and finds nothing to take.
y: It sleeps in my hat now. But it keeps looking down the road towards your kitchen.
y: So do I, a bit. We wondered if you'd come on Sundays.
y: I've planted a plum. It won't fruit for six years, so there's no hurry about leaving.
[GameOver;good]
