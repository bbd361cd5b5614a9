day 8

room 1 at=09:30 with=y,s
title No paperclip
[Bgm;y]
in you
y: Mr Corvin, I've come to ask you anything I like.
s: Yes. I have put on my other tie.
y: May I see page 212?
s: [IMG;page_212]
s: "One rain. Condition, good. Reason for deposit, I do not need it and Gran has enough to carry." Then you asked if I could make it so that it had never been.
y: And you tore it out.
s: A thing that is not in the ledger has not happened. I had never tried it before. You went out skipping.
? Take your time, Pellaro. Whatever you feel is allowed. +6y
  y: I feel a bit hot in the ears. I don't know what that one is.
? He meant well. Say thank you and let it go. +4yb
  y: Thank you, Mr Corvin.
  s: Please don't.
? You had very neat writing.
  y: Apart from the P.
end
y: She lived four more years. She used to start, "Do you remember, that last day," and I'd say no. And she'd say, "No. Well. Good."
y: She had to remember it all by herself.
s: I did not think of that. I have thought of very little else since.
? That was taken from both of you. +6y
  y: It was. It was, wasn't it?
  y: I think I'd better go and stand in the shed.
? She'd have been glad that you forgot. +4yb
  y: She did say "good".
? Shall I put the kettle on?
  s: It has been on since Tuesday.
end
out y
s: He shut the door quite firmly. I have never been so proud, or felt so ill. Regards, Corvin.

room 2 at=14:30 with=j,h,y late=g
title Hot ears
[Bgm;y]
in you
y: Something's wrong with me. I dropped a flowerpot, and I didn't apologise to it.
j: OH MY GOD
y: Then I dropped another one. From higher up.
h: My barometer, you are ANGRY. Oh, let me look at you. It is like seeing a cow fly.
y: I can't be. I'm fond of him. He gave me a job and a thermos.
? You can be fond of someone and furious with them. +6y
  y: At once? Is that what everybody's been doing?
  j: since BIRTH
? This isn't like you. I liked you as you were. +4yb
  y: So did I. I'll sweep up. I'll glue them.
? How many pots have you got?
  y: Nine hundred.
end
in g
g: brought the cracked ones
g: been saving them for someone
y: I was NINE. You don't do what a person asks when they're NINE. You give them a bun and you send for their GRAN. \bs
[Ani;flash]
m: Thunder reported in the greenhouse. Item 4471 looks as surprised as anyone.
? Louder. They can't hear you on the mainland. +6y
  y: AND I NEVER LIKED PLAIN BUNS. \s
  h: [EMOTICON;love]
? Hush, now. You're frightening Mizzle. +4yb
  y: Oh, no. Oh, I'm sorry. I'm so sorry.
  g: it was enjoying itself
? I'll fetch a dustpan.
  g: fetch a skip
end
j: the bellringer just came round to ask who's doing that and can he JOIN. I gave him an invitation
[Add;bellringer]

room 3 at=20:00 with=y checkpoint=yb2
title Crocks
[Bgm;y]
in you
y: Forty-one pots. I've got a sore throat and I don't know where to put my arms.
y: Mr Corvin's light is still on. I can see him from here. He's sharpening the same pencil.
y: I found a deposit form in my apron. I could hand today in, you know. It's only a small thunder. I'd be nice again by morning.
? You were nice today. You were just all there as well. +6y
  y: All there. It's a lot, isn't it? I keep bumping into it.
? Fill it in. I miss the old you. +4yb
  y: I've got a pencil somewhere.
? It's late. Decide tomorrow.
  y: The counter shuts at nine.
end
y: What do you even do with forty-one broken pots?
? You tell me. You're the gardener. +6y
  y: Well, you put them in the bottom of new ones. For drainage. Nothing grows properly without some.
  y: Oh, that's sly.
? Bury them where nobody will see. +4yb
  y: There's room behind the compost. There's a lot behind the compost.
? Mosaic?
  y: They're all the same colour.
end
m: The counter closes in one hour.

room 4 at=20:00 group=PELLARO2_1_GOOD story-with=y,s
story After hours
[Bgm;s_sad]
[Bg;office]
> At one minute to nine, the bell over the counter rings. Corvin stands up as if for sentence.
y: \std\y\0\0\l I've brought back this form. I haven't filled it in.
y: \exp\y\0\3 I'm very cross with you, Mr Corvin. I think I might be until about Thursday.
s: \std\s\0\0\r That seems moderate.
y: You should have sent for her.
s: \exp\s\0\2 I should. I was thirty-eight, and nobody had ever stood on the umbrella stand and been brave at me. I am sorry, Pellaro.
> Nobody says that it is fine. The ceiling stays perfectly dry.
y: \exp\y\0\1 I brought two buns. They're currant. You can have one, but I'm having the big one.
s: \exp\s\0\1 I should think so too.

texts text_message

text y2_1_1_y
y: I've seen the page. I'm in the shed. You can knock, if you like. I mean text.

text y2_1_2_y
y: If you hear that I broke some pots, it's true, and I'm not as sorry as I'd have hoped.

text y2_1_4_1_y
y: Still cross. Slept beautifully.

text y2_1_4_2_s
s: Dear {0}, I have been told off. I recommend it. Regards, Corvin.
