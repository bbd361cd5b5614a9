day 6

room 1 at=07:45 with=j,y,s
title A very small shower
[Bgm;y]
in you
j: EMERGENCY. Pellaro's sitting down
s: In working hours?
y: Mizzle rained in my tea. Only three drops. And I remembered a wheelbarrow.
y: It was green, and I was in it. Somebody was running, and making the noise of a bus.
? Who was the bus? +6y
  y: Gran. She did the stops. "Rhubarb, anyone for Rhubarb."
  y: That was the morning of the day. I've never had the morning before.
? Tip it away and make a fresh cup. +3yb
  y: Yes. I'll put a saucer over this one.
? Was the tea any good?
  y: A bit plummy.
end
s: It is well attested. Weather keeps whatever was going on underneath it.
j: so the WHOLE DAY is in there?? and it's giving it to him in SIPS??
y: I think it's trying not to frighten me.
? It's gentle. I wonder who it gets that from. +6y
  y: I couldn't say.
  j: [EMOTICON;love]
? Then it should stop. You were happy enough before. +3yb
  y: I was, wasn't I? Or something very like it.
? Is there a form for this?
  s: There is now. I have been up since five.
end
s: I have written to Doctor Ansley, who attended the household, and to the plumber, about your ceiling. Both may as well come to the party.
[Add;doctor]
[Add;plumber]

room 2 at=12:30 with=y,h late=o
title The chair
[Bgm;y]
in you
h: Lesson two. I am sitting in your chair. I have been sitting in it for an hour. What do you say?
y: Would you like a cushion?
h: [EMOTICON;angry]
in o
o: Heard through the wall. He was the same at six. Came in for a currant bun, I gave him a plain by mistake, and he's ordered plain ever since so I shouldn't feel bad.
y: I've got to like them.
o: Twenty-five years, lad.
? Pellaro, what bun do you actually want? +6y
  y: Currant. Oh, currant. I think about them all the time.
  o: I'm putting a tray in NOW.
? He was being kind. Leave him his plain buns. +3yb
  o: Kind, aye. I'd sooner have known him, though.
? Twenty-five years is a lot of buns.
  o: Seven thousand and some.
end
o: Your gran never had that trouble. She once sent back a sunrise.
y: She said it was showing off.
out o
h: I am still in the chair, dear. I have put my feet on your seed catalogue.
? She's bending the page with the plums. +6y
  y: Torvane, I'm so sorry, but that's my chair.
  h: BRAVO! With an apology on the front like a cowcatcher, but BRAVO! \bs
? I'll buy you another chair. +3yb
  y: Then there'd be one for Torvane and one for whoever comes next.
? I have to go, my ceiling is dripping.
  h: Exit, pursued by a plumber.
end

room 3 at=17:15 with=g,y
title How to open a jar
[Bgm;y]
in you
y: Drav, can I ask you something? You've never opened yours.
g: no
y: Are you sorry?
g: every day. bit
g: mine's fog. opens, it's gone
g: yours came back. on foot
y: It hasn't got feet.
g: and still
? Twenty-two years, and it never stopped looking for you. +6y
  y: And I said "I don't know you". And it watered my end row.
? You don't owe a cloud anything. +3yb
  y: No. I suppose you can't, legally.
? Drav, that was nearly a speech.
  g: need to lie down
end
y: I had another sip at four o'clock. There was a man with a board on a pole. He'd a hammer, and he asked me to hold the nails.
g: and you held them
y: I passed them up one at a time. He said I was a great help.
? You helped put up the For Sale sign. Oh, Pellaro. +6y
  y: It's quite funny, really.
  y: It isn't, is it? Thank you for not laughing. I'd have joined in.
? What a good boy you were. +3yb
  y: Everyone said so.
? Was it straight?
  y: Very. I held the level too.
end
g: he still sells houses
g: i sent him an invitation
y: DRAV.
g: capitals. progress
[Add;estateagent]

room 4 at=21:30 with=y,j
title The number nine bus
[Bgm;y]
in you
y: I've been thinking I might go and look at Orchard Lane tomorrow. Not for any reason. I might need to park something.
j: you don't have a CAR
y: I could take the wheelbarrow.
j: it's ten minutes away. when did you last go
y: I go round by the gasworks. It's only three miles further.
? I'll be in your pocket the whole way. +6y
  y: I'll take the string out, so you've room.
? Don't go. It can only hurt. +3yb
  y: I expect you're right. I'll only go as far as the corner, with my eyes shut.
? Take change for the machine.
  y: Good thinking.
end
j: I'll do air cover!! if you need to leave, take your hat off and I'll drop a sandbag on something
y: What if it's just a car park? What if I stand there and don't feel anything at all?
? Then we'll have had a walk. You can't get this wrong. +6y
  y: I've never been told that before. It's like taking off boots.
? That would be the best thing, really. +3yb
  y: Yes. Fingers crossed for nothing.
? It's supposed to be quite a good car park.
  j: it won an AWARD
end
j: oh and the postwoman's coming. she says she's been delivering your seed catalogues for years and wants to know how it ENDS
[Add;postwoman]

texts text_message

text y1_2_1_j
j: you missed it!! Pellaro remembered a WHEELBARROW. I know that doesn't sound big. it's BIG

text y1_2_2_y
y: Torvane has been in my chair since noon. I've taken her some lunch. I don't think I'm passing.
