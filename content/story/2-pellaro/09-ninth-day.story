day 9

room 1 at=08:15 with=j,g,h late=y
title The new Pellaro
[Bgm;y]
in you
j: he asked for his LADDER back. I've had it six YEARS. it's load-bearing
g: he said my tea's weak
h: He told me that my third act is too long. I have never felt so seen.
in y
y: Morning. I've been having opinions since five. I don't care for the doormat.
? What else? I want to hear all of them. +6y
  y: Marrows are pointless. Tuesday's in the wrong place. I like it when your name comes up on the screen.
  y: That last one got out with the others.
? Careful. People liked you because you were easy. +5yb
  y: Oh. Was that why?
  j: NO
? What's wrong with the doormat?
  y: It says "Welcome" in a sarcastic way.
end
h: We must talk of the speech. You stand, Corvin reads the item, and you say that it is yours, and why. Before everyone.
y: Why as well? Nobody said why as well.
g: regulation twelve
y: But they'll all be looking. They'll be sad on my account. They'll have come out specially.
? They're coming because they want to be there for you. +6y
  y: Like I would, for them. It's funny how it doesn't look the same from this end.
? I could say it for you. I'm the Keeper, after all. +5yb
  y: Could you? Is that allowed?
  g: allowed. doesn't work
? Imagine them all as leeks.
  y: I'd only worry about their spacing.
end
j: I've asked the umbrella mender. seemed wise
[Add;mender]

room 2 at=15:00 with=y,s,g
title Wearing thin
[Bgm;y]
in you
y: Something's the matter with Mizzle. I can read the seed packets through it.
m: Item 4471. Weight on arrival, nine ounces. Weight today, two.
s: It has been giving you the day back, a sip at a time. The day is what it is made of.
y: Then it's got to stop. I'll stop remembering. I've got plenty to be going on with.
g: won't help
g: it's only got one job
? It came all this way to give you that. Let it. +6y
  y: I'm no good at being given things. I always want to pop out and get them something.
? Put it in a jar, quickly. Keep it just as it is. +5yb
  g: speaking as a jar man
  g: don't
? Have you tried the kettle?
  y: It sat in the steam to be polite.
end
s: Claimed weather does not run out. It draws upon its owner, and there is always more. It need only last two days.
y: And if I get up there and can't say it?
s: Then the Wind will not have much to carry.
? You said "my chair". You said "I'm cross". It's one more word. +6y
  y: It's the same word as the chair, really. Just with more behind it.
? You shouldn't have to. It's cruel to ask it of you. +5yb
  y: It is a bit, isn't it? I'm glad somebody thinks I can't.
? Two days isn't long.
  g: is for two ounces
end

room 3 at=22:30 with=y call=1_11_y
title Sitting up
[Bgm;y]
in you
y: I've asked it to stay the night. I hope you don't mind. I breathed in, and this time I carried on.
y: It's in my hat. I'm sitting up with it, like you do with a lamb.
y: I've got nearly all of the day now. The bus, the nails, the tree. The walk to the lighthouse with the jam jar. There's just a bit at the very end that it's hanging on to.
? Tell it something in return. It's missed twenty-two years. +6y
  y: I never thought of that. I'll start with big school and go on to the leeks.
  y: It's gone a bit plumper. It liked the part where I got a beard.
? Perhaps the last bit is best left in there. +5yb
  y: It might be the worst bit. It would save the worst till last, it's considerate.
? Don't sit up too late.
  y: I've a thermos.
end
y: Can I ask you something? When it's over, you stop being Keeper. It says Temporary.
y: I've been practising wanting things, and it's hard to keep it to furniture.
? Ask me on Claiming Night. I'll say yes. +6y
  y: You don't know what it is yet.
  y: You do, don't you. Oh, help. Good night.
? You'll always have me to hide behind. +5yb
  y: You'd have to be ever so wide.
? It also says Unpaid.
  y: I could do you some leeks.
end

calls y22r download=y

call 1_11_y
? Is something wrong?
  y: No, no. I'm whispering because of the hat.
? I saw that you called.
  y: It's nothing bad. I'm whispering because of the hat.
end
y: It keeps drifting towards the telephone. I think it wants to hear your kitchen.
? (Hold the phone to the kettle.)
  y: Oh, it's gone all round. It knows that kettle.
? Good night, Mizzle. I've kept your saucer.
  y: It's done one drip. That's a lot, just now. That's a speech.
end
y: I wanted to hear your kitchen too. I thought I'd better own up, as I'm practising.

texts text_message

text y2_2_2_y
y: Mizzle's poorly. Could you send its teapot over? I think it'd like something from home. From its other home.
