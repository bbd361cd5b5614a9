route u UNKNOWN forks=6,9,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist,astronomer,mayor,knitter,lifeguard,designer,catlover,attendant,estateagent

day 5
Three feet six
x: I have posted your invitations, since they were cluttering my evidence. Sixteen would be a full house.
x: I was sent to school on the mainland at five. I was three feet six. It is a common height.
u: ...kssh... for one small passenger... fair, becoming fair... \fm
? Who saw you off? +50u
  x: Nobody. My father had to be at work. He read something, on the wireless.
? A coincidence. Put it in the report. +23ub
  x: Thank you. Appendix F.
? I was tall for my age.
end

day 6
The log
r: Found the operator's log. Last entry's thirty years old. "S. sails today. Frightened of storms. Will see what I can do."
x: He died that winter. I was told by post. It was a lovely day. They have all been lovely days.
? He has been keeping the rain off you ever since. +50u
  x: I thought that it just did not want to touch me.
? Then you're owed it. Enjoy being dry. +23ub
  x: It does save on shoes.
? His handwriting is awful.
end

day 7
Over
x: Nerith has connected a microphone. I have prepared some remarks, under three headings.
u: ...kssh... is anybody... receiving... \fm
? Never mind the headings. Say hello. +75u
  x: Hello. It is the passenger. I arrived safely. Over.
  u: ...oh... oh, good... \fm
? Ask him to do the whole country. +46ub
  x: Fair everywhere, for ever. The Bureau would give me a floor.
? Is it switched on?
end

day 8
Where it all went
g: found your rain. cellar nine
g: thirty years. he sent it here
x: There is a puddle labelled "first day of term". There is one for my graduation. I remember everyone else running, and laughing.
? You missed being caught in it with them. +75u
  x: I stood in a dry circle and held the coats.
? Look how much he saved you from. +46ub
  x: Eleven hundred colds, at a guess.
? Is cellar nine safe?
end

day 9
A tired voice
r: He's fading. Thirty years without a break. He won't stop while he thinks she's still out in that boat.
u: ...fair... becoming... becoming... \fm
? He needs to hear that you're not frightened now. +75u
  x: But I am. If he stops, he will have stopped.
? Boost the signal. Keep him going. +46ub
  r: I can. I'd rather not be asked twice.
? It might be the aerial.
end

day 10
The umbrella
x: I have carried this umbrella all my life. It was his. I have never had occasion to find out whether it opens.
? Tomorrow, let's not open it together. +75u
  x: That is a ridiculous proposal. I accept it in full.
? You need never find out. Don't let him go. +144ub
  x: No. Why should I? Other people get to keep theirs.
? It's a very smart one.
end

day 11
Outlook
x: I have left my report unsigned, and put on shoes that I do not care about.
s: Doors at noon. Sixteen witnesses, by the Inspector's own ruling, so answer every letter that you can. Regards, Corvin.

ending b1
Appendix F
[Bg;radio_mast]
x: \std\x\0\0\m An interesting fault, of no personal significance. The mast can be left to run down.
> She sails home in a small dry circle. Behind her, somebody goes on reading.

ending b1r
Not received
[Bg;radio_mast]
x: \std\x\0\0\l I had something to say about that log, but I see that you are only observing.
u: \std\u\0\0\r ...kssh... nothing heard... will try again tomorrow...

ending b2
Fair everywhere
[Bg;lighthouse_day]
> With new valves he can cover the whole country. It does not rain anywhere for three years.
x: \std\x\0\0\m He hardly sounds like anyone now. But the figures are excellent.

ending b3
Becoming fair
[Bg;radio_mast]
> She moves into the hut, and tells him every night that the boat is still at sea and that she is very frightened.
u: \std\u\0\0\m ...kssh... hold on, then... hold on... I have you...

ending b2r
Dry
[Bg;harbour]
x: \std\x\0\0\m It is not a thing that one can do alone, and I find that I am. I have signed the report.
> The whole quay is drenched as the ferry leaves. She watches it through the gap.

ending normal
Scattered showers
[Bg;radio_mast]
> The house is not full, and her thirty years of rain go out with the Wind. She climbs to the mast instead.
x: \std\x\0\0\m The passenger is ashore, Father. You may close down. Out.
> On the way back, one drop lands on her sleeve. She will not let anybody brush it off.

ending good
Rain, at last
[Bg;lamp_room]
x: \std\x\0\0\l Cellar nine is mine. All of it. I was frightened, and somebody loved me, and it got out of hand.
u: \std\u\0\0\r \dis\x\u ...kssh... for one passenger, home... rain, heavy at times... good night, Sorel... that is the end of the forecast...
[SFX;drizzle]
[Bg;sorel_rain]
> It takes until dawn. The report dissolves in the first five minutes.
x: It goes down the back of one's NECK. Nobody told me. Oh, do it again.
[PlayGoodEndingMovie;u]

texts as_text_message

text u1_1_1_1_y
y: The Inspector's been measuring a door frame all morning. I took her a leek.

text u1_1_1_2_v
v: I remember a small passenger, once. Held her own ticket the whole way.

text u1_2_1_y
y: Nerith found a log book, and now the Inspector's in my shed. It's a good shed for it.

text u2_1_1_a
a: You were going to ask about cellar nine. Yes. It is all hers.

text u2_3_1_1_j
j: the Inspector asked me what PUDDLES are FOR

text u2_3_1_2_r
r: Mast's good for one more night. Be there.

text u2_4_1_a
a: It is going to rain. You were just thinking so.
