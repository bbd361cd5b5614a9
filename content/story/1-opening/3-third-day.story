script c12 key=COMMON1_2 absent=ca12 present=cp12 route=c1 group=COMMON1_2 download=c1

room 1 at=01:15 call=1_11_g with=g static
title Something on the line
[Bgm;chat_hijack]
in you
g: line's crackling. it's the mast
u: ...kssh... Gannet, Little Sound, Outer Nimbra... westerly three, backing... \fm
g: old radio. reads the forecast
g: for boats long home
? That sounds lonely. ++y
  g: yes. i listen, mostly
? Hello, mast! Over! ++j
  u: ...kssh... oh... hello... nobody says over any more... \fm
? let it finish ++g
  g: knew you'd get it
end
u: ...small cloud, kitchen... last reported twenty-two years ago... Orchard Lane... moving slowly, losing hope... \fm
g: that's new
u: ...that is the end of the forecast... \fm
[PhoneBg;normal]
g: twenty-two years adrift
? And it still tried to make me tea. ++y
  g: some people are like that
? Orchard Lane! That's a real lead! ++j
  g: it's a car park now
? you all right? ++g
  g: nineteen for me. since home
end
g: check the tag tomorrow. back side

room 2 at=08:45 with=j,s,y
title The back of the tag
[Bgm;chat2]
in you
m: The Keeper has supplied a photograph.
m: [IMG;mizzle_tag]
j: RED stamp!! we haven't used red since before I was tall
y: You're not very tall now.
j: SINCE BEFORE THAT
s: It is the old pattern. Red meant "handed in by the owner".
y: Handed in? Not lost? Somebody gave it up on purpose?
? Perhaps it hurt too much to keep. ++y
  y: Yes. I suppose you might think it'd be better looked after by somebody else.
? Then they can un-give it up! ++j
  j: NO REFUNDS except this one!!
? who held the stamp ++g +s
  s: The clerk on duty, one presumes.
end
j: so it's in the ledger!! Corvin you've got every ledger back to the FLOOD
s: The ledgers are being aired.
j: aired
s: It is good for the spines. I have a great deal to do. Regards.
out s
j: he didn't sign his name \bs
? Go gently. Something's upset him. ++y
  y: I'll take him a tea and not mention it, very warmly.
? I smell a heist. ++j
  j: [EMOTICON;happy]
? ledgers live in the cellar ++g
  j: and who do we know in the cellar
end

room 3 at=12:30 with=h,y,j
title Catering
[Bgm;y_fun]
in you
h: The party committee is in session. I propose an ice swan, forty feet high.
y: The budget's nine crowns and a voucher.
h: A forty-foot voucher, then.
in o
o: Ossric here, from next door. Heard through the wall. You'll have two hundred buns and I won't hear a word about money.
y: Ossric, we can't possibly.
o: You found my wife's wedding-day breeze the winter after she'd gone. I let it out in the shop on Sundays. Two hundred buns.
out o
j: [EMOTICON;sad]
? You do good work here, you know. ++y
  y: It's mostly mopping. But now and then it's that.
? I'm not crying, it's the cloud. ++j
  j: I don't HAVE a cloud, what's MY excuse
? two hundred is enough ++g
  h: You have the soul of a telegram. It is strangely moving.
end
h: Entertainment! I shall give them the storm from the third act.
j: and I'll arrive through the window
y: Which window? Only some of them open.
? Pellaro could show the greenhouse by lantern. ++y
  y: People wouldn't want to see that. Would they? I could wash the pots.
? Any window opens once. ++j
  j: putting that on my GRAVE
? a quiet room, for hiding ++g
  h: With a chair for Drav. Yes. Then he might even come.
end

room 4 at=17:00 with=s,h
title Forty years
[Bgm;s_sad]
in you
s: I was abrupt this morning. I have issued myself a written warning.
h: He framed it.
s: I retire after Claiming Night, you see. Forty years. One would like to leave the books in order.
h: They are in order, you old paperweight. They are the only thing on this island that is.
? You don't have to explain until you're ready. ++y ++s
  s: That is handsome of you. It makes it considerably harder.
? What's the worst rule you ever broke? ++j
  s: "Worst" implies a selection.
? all of them? ++g +s
  s: You have Drav's gift for the short question.
end
s: May I put a hypothetical case? Suppose a very small customer asked one to make it as though something had never happened.
h: Corvin.
s: And suppose he had brought his own pencil.
? I'd want to do whatever he asked. ++y ++s
  s: Yes. One did. One would, I mean.
? I'd tell him he can always come back for it. ++j +s
  s: I wish you had been on the counter.
? how small ++g
  s: He had to stand on the umbrella stand. Hypothetically.
end
s: It is of no consequence. I am perfectly fine.
[SFX;drizzle]
m: Heavy rainfall reported in the Keeper's kitchen.
s: Send me the bill for the ceiling. Regards, Corvin.

room 5 at=20:30 with=y
title Pricking out
[Bgm;y]
in you
y: Just me, sorry. I'm pricking out seedlings and it's nicer with the chat open.
y: You hold them by the leaf, never the stem. They can grow another leaf.
y: My gran taught me that. She had a long thin garden with a wall at the end.
? Tell me about her. ++y
  y: She called everybody "duck", even the doctor. She could peel a plum in one piece.
? Did you climb the wall? ++j
  y: Once. Then I apologised to it and climbed down. Mirelka says that explains a lot.
? (Keep him company quietly.) ++g +y
  y: You're restful, you know. Like Drav, but awake.
end
y: It was sold when I was nine. I don't remember the day at all, which is odd. I remember every other day there.
y: Everyone said how good I was about it.
? You were nine. You didn't have to be good. ++y
  y: Oh.
  y: Nobody's ever put it that way round.
? I'd have bitten the estate agent. ++j
  y: I'd have liked to know you then.
? a day-shaped hole ++g
  y: Yes. With very neat edges.
end
y: Look at that, I've done two hundred. Good night. Mind the bucket.

room 6 at=23:20 with=j,g
title The heist
[Bgm;strange2]
in you
j: OPERATION LEDGER is GO. I'm wearing black!! I'm in the chimney!!
g: door's unlocked. i work here
j: let me HAVE this
? I feel bad about going behind Corvin's back. ++y
  g: he left the key out
  g: on a cushion
? Chimney team, you are clear to descend. ++j
  j: roger roger!! ow
? i'll be lookout ++g
  g: from your kitchen. flawless
end
g: found the year. august
g: [IMG;torn_ledger]
j: 210, 211... 213
j: he TORE OUT A PAGE?? Corvin?? he irons his RECEIPTS \s
g: used a ruler
g: hand shook though
? He was protecting someone. ++y
  j: yeah. ugh. why does everyone here have to be so DECENT
? That page is still somewhere. ++j
  j: he's never thrown away a piece of paper in his LIFE
? put it back gently ++g
  g: already dusted it
end
j: ok. nobody say anything till morning. also I'm stuck
g: fetching the butter

texts text_message

text c1_2_3_h
h: You missed the committee. You have been put in charge of everything that the rest of us did not want.

text c1_2_5_y
y: I talked to an empty chat for a bit this evening. It was still nice. I pretended you were reading.
