# What the cast says when the player rings in a late window of the day; each plays once.

calls c11c

call 1_1_y
y: Sorry, I'm whispering. I've a breeze here that has only just gone off.
? Shall I ring back?
  y: No, stay. It likes a voice in the room.
? Sing it something.
  y: I only know the one about the plums.
end

call 1_2_g
g: dusting jars. up to sixty
? Need any help?
  g: company helps. keep talking
? What is in sixty?
  g: somebody's monday. very grey
end

call 1_3_h
h: You have caught me rehearsing tomorrow's sunshine.
? Do go on.
  h: Gold! Gold from end to end! Bring an umbrella.
? Will there be any?
  h: Not a drop, my barometer.
end

call 1_3_j
j: HELLO!! I'm inside the balloon!! Looking for the hole!!
? Have you found it?
  j: I've found SIX!!
? Is that safe?
  j: It's on the ground, so it's never been safer!!
end

call 3_7_y
y: I'm colouring in the posters. I've gone over the lines, sorry.
? It adds character.
  y: That's what Gran said about my ears.
? Which colour?
  y: Green. I did try the others.
end

call 4_7_h
h: A man came about a sunset today. We had only the one, and it was not his.
? Was he sad?
  h: He stayed and watched it anyway. They do.
? Whose is it?
  h: Nobody has asked in nine years. I take it out on Sundays.
end

call 4_8_g
g: was asleep. it's fine
? Sorry, go back to bed.
  g: awake now. tell me something
? Careful. It will rain.
  g: fine. not fine. sleepy
end

call 5_7_j
j: You again!! Best day EVER for the telephone!!
? Still on the sea wall?
  j: Walking home along the top of it. Arms out.
? How are the sheep?
  j: One of them WAVED!!
end

call 8_11_h
h: At this hour I take off the earrings, and am merely magnificent.
? Good night, Torvane.
  h: I forecast that you will sleep badly. There. That is a present.
? Tell me about the opera.
  h: Another night. It needs an interval.
end

call 8_11_y
y: I'm just saying good night to the cold frames.
? Say it from me.
  y: They say it back. Well, they creaked.
? Have you had supper?
  y: A turnip. There are still nine.
end

call 9_10_g
g: shift started. kettle on
? What tea?
  g: grey
? Quiet night?
  g: so far. nice, isn't it
end

call 9_11_j
j: Can't sleep!! Counting sheep doesn't work once you've MET them!!
? Try counting clouds.
  j: One. Mizzle. Aww.
? Try being quiet.
  j: ...Oh. Oh, that's quite nice.
end

calls c12c

call 1_11_g
g: the static's back. hear it?
? It sounds lonely.
  g: thought so too
? It sounds like a forecast.
  g: for boats long home
end

calls c13c

call 1_12_j
j: I'm making SOUP!! How much tea goes in?
? None.
  j: Ah. How do you get it OUT?
? Who is it for?
  j: Pellaro. He's gone all quiet, even for him.
end

calls c21c download=c2

call 1_11_s
s: Lost Weather Office, Corvin speaking. Is this call official?
? Entirely.
  s: Then I shall enjoy it in writing.
? Not at all.
  s: One moment. I shall take off my sleeve garters.
end

calls c22c download=c2

call 1_11_h
h: Speak up, my barometer, I am standing in the hail that I did not predict.
? Come inside!
  h: And let it think that it has won?
? Did you know it was coming?
  h: What an extraordinary suggestion.
end

calls c23c download=c2

call 1_11_s
s: I was sharpening the pencils. They did not need it.
? Is something on your mind?
  s: A small matter, twenty-two years old.
? How many are there?
  s: Forty. One for each year. I had not noticed until now.
end

calls g11c download=g

call 1_11_g
g: moved my jar. higher shelf
? Why higher?
  g: so i look less
? Can you still see it?
  g: from the chair. yes
end

calls g12c download=g

call 1_11_g
g: lid's a bit loose
? Will you tighten it?
  g: haven't yet
? Can you smell the rope?
  g: a little. don't tell
end

calls g13c download=g

call 1_11_g
g: letter from my sister
? What does she say?
  g: harbour's foggy. come see
? Will you write back?
  g: wrote five words already
end

calls g21c download=g

call 1_11_g
g: went outside. in daylight
? How was it?
  g: bright. overrated. one nice dog
? I'm proud of you.
  g: stop it. go on
end

calls g22c download=g

call 1_11_g
g: what if it's just damp
? Then you'll still remember it.
  g: suppose i would
? It won't be.
  g: you sound sure. good
end

calls g23c download=g

call 1_11_g
g: tomorrow, then
? Are you ready?
  g: no. coming anyway
? I'll hold the lid.
  g: was hoping you would
end

calls gb2c download=g

call 6_6_g
g: not much to say
? I'm sorry.
  g: i know
? I'll stay on anyway.
  g: all right
end

calls h11c download=h

call 1_11_h
h: I have been going through my trunk. The tin sheet has a dent shaped like my youth.
? Play it for me.
  h: Not yet. It must get used to the light.
? What else is in there?
  h: Eleven programmes and one wet one.
end

calls h12c download=h

call 1_11_h
h: A fisherman thanked me today for being so reliably wrong.
? It is a kind of gift.
  h: It is a kind of hiding, dear. But thank you.
? Did you mind?
  h: I curtsied. One can mind while curtsying.
end

calls h13c download=h

call 1_11_h
h: My knee says rain at ten past four. Tell nobody.
? It's ten past four. It's raining.
  h: How tiresome.
? Your secret is safe.
  h: Then you are a better instrument than most.
end

calls h21c download=h

call 1_11_h
h: I walked past the theatre. There is a tree growing in the stalls.
? It has a good seat.
  h: Row F. It always was the best.
? It wasn't your fault.
  h: I only said that it would come. I know. I know.
end

calls h22c download=h

call 1_11_h
h: Suppose that one told the truth, just once, about a Tuesday.
? Start with a small one.
  h: Light cloud. Oh! I feel quite undressed.
? The fleet would be lost.
  h: We should have to warn them that I meant it.
end

calls h23c download=h

call 1_11_h
h: I have written tomorrow's forecast, and I have not turned it upside down.
? Read it to me.
  h: Fair. That is all. Fair.
? Are you nervous?
  h: Darling, I am an opening night.
end

calls j11c download=j

call 1_11_j
j: I've got the big net out!! There's a WREN living in it!!
? Use the small net.
  j: The small net has her SISTER!!
? What are you after?
  j: A tailwind. No special one. Any old one.
end

calls j12c download=j

call 1_11_j
j: Guess what!! I checked the fuel!!
? I'm so proud.
  j: There wasn't any!! But I KNEW!!
? Who made you?
  j: Nobody. I just thought you'd ask.
end

calls j13c download=j

call 1_11_j
j: I flew right up to the edge of the water today.
? And then?
  j: Then I admired it. Backwards.
? That's further than yesterday.
  j: By a whole BEACH!!
end

calls j21c download=j

call 1_11_j
j: It just stopped, you know. In the race. Like a hand let go.
? That must have been frightening.
  j: It was so quiet. I've been loud ever since.
? But you got home.
  j: In a herring boat. Third place, technically.
end

calls j22c download=j

call 1_11_j
j: Something pushed my hat off. From BEHIND!!
? Do you think it's yours?
  j: It smelled of that morning. I didn't dare turn round.
? Go after it!
  j: The wind or the hat?? BOTH!!
end

calls j23c download=j

call 1_11_j
j: Two bottles, two sandwiches and a map. Have I forgotten anything?
? Someone to wave you off.
  j: Oh. Would you? With both arms?
? Your nerve.
  j: Packed it first. It's under the sandwiches.
end

calls s11c download=s

call 1_11_s
s: I have been sent a leaflet about retirement. The man on it is fishing.
? Do you like fishing?
  s: I should feel obliged to give them back.
? Throw it away.
  s: I have filed it under Fiction.
end

calls s12c download=s

call 1_11_s
s: I have been showing Mr Holmwyck the filing. He has eaten the letter Q.
? Was there much in it?
  s: One squall, misspelled.
? Nobody could replace you.
  s: That is kind, and administratively alarming.
end

calls s13c download=s

call 1_11_s
s: I keep a certain page in my hat. It has been there for some time.
? Is it heavy?
  s: Four grams. Yes.
? You meant well.
  s: There is no box for that, I have looked.
end

calls s21c download=s

call 1_11_s
s: I have drafted a complaint against myself. It is rather good.
? Don't send it.
  s: It would only come to me.
? What is the penalty?
  s: A stern look. I have been practising in the kettle.
end

calls s22c download=s

call 1_11_s
s: Pellaro brought me a leek today, for no reason. I had to sit down.
? He is fond of you.
  s: So I am forced to conclude.
? Tell him the truth.
  s: I have pencilled it in. Then I inked it.
end

calls s23c download=s

call 1_11_s
s: Tomorrow I shall read out a page. I should like to know where you will be standing.
? Right at the front.
  s: Then I shall not need my spectacles.
? Next to you.
  s: That is against the seating plan. Thank you.
end

calls s24c download=s

call 1_1_h
h: I am pinning a carnation on Corvin, and he is asking for a receipt.
? Give him one.
  h: I have kissed his forehead. It will have to do.
? How does he look?
  h: Forty years younger, and terrified.
end

call 1_1_g
g: ironed my cap
? For Corvin?
  g: he ironed mine first
? It suits you.
  g: you can't see it
end

call 1_1_s
s: Corvin speaking. For the last time in an official capacity.
? And unofficially?
  s: I am at home on Thursdays, and have a good teapot.
? You'll be splendid.
  s: I shall be punctual. It is the same thing.
end

call 1_1_y
y: We've hidden his cake behind the ledgers. Was that silly?
? He'll find it at once.
  y: He has. He's pretending not to, bless him.
? What kind is it?
  y: Plain. He asked for plain once, and we never forgot.
end

call 1_1_j
j: I'm doing a FLY-PAST!! With a banner!!
? What does it say?
  j: REGARDS, CORVIN!!
? Have you got gas?
  j: He put it in the basket himself. With a note.
end

calls y11c download=y

call 1_11_y
y: I dreamed about a plum tree. I don't even have one. Sorry, you rang me.
? Tell me the dream.
  y: There was a ladder, and somebody holding the bottom.
? I rang to hear things like that.
  y: Oh. I've got lots, then.
end

calls y12c download=y

call 1_11_y
y: Mizzle's been following me round all morning.
? Let it.
  y: I've slowed down a bit, so it can keep up.
? Does it bother you?
  y: It's like a word I can't think of.
end

calls y13c download=y

call 1_11_y
y: Gran's garden's a car park now. They say it's quite a nice one.
? You're allowed to hate it.
  y: Am I? I hate the ticket machine a bit.
? Might anything be left?
  y: Chives, perhaps. You can't discourage a chive.
end

calls yb1c download=y

call 7_11_y
y: Oh, hello. I'm fine, thank you. Everything's fine.
? It's pouring here.
  y: Is it? I expect it will pass.
? I don't believe you.
  y: No. Well. I'd better see to the leeks.
end

calls y21c download=y

call 1_11_y
y: I nearly said it today. The thing I always say. I had a biscuit instead.
? Well done.
  y: It was a lot of biscuits, by the evening.
? How are you really?
  y: Wobbly. Oh! It's stopped raining.
end

calls y22c download=y

call 1_11_y
y: Corvin cried on my shoulder. I didn't know what to do, so I patted his forms.
? Are you cross with him?
  y: Till Thursday. I can do both, it turns out.
? And who pats you?
  y: You do, I think. Down the telephone.
end

calls y23c download=y

call 1_11_y
y: I've been practising on the leeks. There are more than ten of them.
? Say it to me.
  y: It's mine. Oh dear. It's bigger out loud.
? How did they take it?
  y: They stood all the way through.
end

calls spc1c download=spc

call 1_11_y
y: I've put a scarf on the snow. It seemed rude not to.
? Does it like it?
  y: It hasn't melted, so I think it's being polite.
? Happy midwinter!
  y: And to you! There's a leek in your stocking. Sorry, that was the surprise.
end

calls spc2c download=spc

call 1_11_g
g: fog froze. it tinkles
? Let me hear.
  g: there. don't clap
? Did you get a present?
  g: a cap. same cap. perfect
end

calls fdasc download=c3

call 1_11_v
v: Tolvek. You have me until the tide turns.
? How long is that?
  v: About as long as it takes.
? How is the crossing?
  v: Wet underneath. It generally is.
end

calls c31c download=c3

call 1_11_v
v: The inspector has counted my lifebelts twice.
? Were they all there?
  v: One more, the second time. She is thinking about it.
? Is she so bad?
  v: She has never been rained on. It is hard to blame a person after that.
end

calls c32c download=c3

call 1_11_v
v: There is a sack of letters aboard for a house that fell in the sea.
? What do you do with them?
  v: Slow down, going past.
? Who writes them?
  v: Somebody who has not been told. Or has.
end

calls c33c download=c3

call 1_11_v
v: That voice on the mast read out my father's boat last night.
? What did it say?
  v: Fair, and making for home.
? Are you all right?
  v: Ask me at low water.
end

calls v11c download=v

call 1_11_v
v: I have painted the funnel. It gives a man something to stand back from.
? What colour?
  v: The same. I am not a revolutionary.
? May I see?
  v: Noon boat. I will keep you the dry seat.
end

calls v12c download=v

call 1_11_v
v: Forty thousand crossings, and I have never been further than the quay.
? Come up to the lighthouse.
  v: All those stairs. Well. Perhaps on a neap.
? Why not?
  v: Somebody has to be going back.
end

calls v13c download=v

call 1_11_v
v: Flat calm. I can hear your kettle from here.
? Shall I pour you one?
  v: Leave it on the bollard. I will be by.
? I like a calm.
  v: So did I, until I lost one.
end

calls v21c download=v

call 1_12_v
v: Found a letter down behind the boiler. It is addressed to me.
? Open it.
  v: It has waited thirty years. It can wait for my glasses.
? Who is it from?
  v: I know the hand. That will do for today.
end

calls v22c download=v

call 1_12_v
v: I read it. Then I took the ferry round the island twice.
? Were there passengers?
  v: Three. They were very decent about it.
? What did it say?
  v: It said, no hurry. So that is all right.
end

calls v23c download=v

call 1_11_v
v: I have been told that I am to wear shoes tomorrow.
? Boots will do.
  v: I knew you were sound.
? Will you dance?
  v: I will sway. It comes with the work.
end

calls v24c download=v

call 1_1_v
v: She is tied up. Both ends. It feels very final.
? It's only for one night.
  v: That is what the anchor said.
? Come on up.
  v: On my way. Put the lamp where I can steer by it.
end

calls u11c download=u

call 1_11_x
x: Sorel, Bureau of Standard Weather. State the purpose of your call.
? To see how you are.
  x: Within tolerance. Nobody has asked before.
? No purpose.
  x: I shall have to put that under Other.
end

calls u12c download=u

call 1_11_x
x: The mast is disconnected. I have seen the wire. And yet it wished me good night.
? Did you answer?
  x: I said, noted. Then I said good night.
? It's only lonely.
  x: That is not a recognised fault.
end

calls u13c download=u

call 1_11_x
x: A drop of something landed on my sleeve today.
? That was rain.
  x: It was very small. I had expected more paperwork.
? Did you mind?
  x: I have kept the sleeve.
end

calls u21c download=u

call 1_11_x
x: I have the order to take down the mast. It lacks only my signature.
? Have you a pen?
  x: Four. They have all, unaccountably, run dry.
? Please don't.
  x: Your objection is recorded. I have underlined it.
end

calls u22c download=u

call 1_11_x
x: I have traced every boat that it reads out. They all came home.
? Then somebody should tell it.
  x: Yes. I have been rehearsing.
? All of them?
  x: All. It simply never heard them come in.
end

calls u23c download=u

call 1_11_x
x: My report is one line long. The Bureau will be appalled.
? What is the line?
  x: Everything here is where it should be.
? Will you be in trouble?
  x: Moderate, becoming good.
end

calls u24c download=u

call 1_1_x
x: I have left my umbrella at the hotel. Deliberately.
? It's going to rain.
  x: So I am reliably misinformed.
? How do you feel?
  x: Unfurled.
end

calls spfc download=spf

call 1_11_g
g: HELLO THERE, DEAR FRIEND, WHAT AN ABSOLUTELY MARVELLOUS DAY IT IS!
? Drav? Are you ill?
  g: april fool. throat hurts
? HELLO, DRAV!
  g: no. once was enough
end

calls sa11c download=sa

call 2_9_a
a: I was just thinking that you were about to...
? ...ring?
  a: Yes. It's nice when somebody does mine.
? How is the snowfall?
  a: Asleep in the ice house. It doesn't know it's spring.
end

calls sa12c download=sa

call 1_11_a
a: I've made a kite out of last year's calendar.
? Does it fly?
  a: Only on the weekends.
? Can I hold the string?
  a: You have been, for a while now.
end

calls sa13c download=sa

call 1_11_a
a: It's smaller today. The snow. I measured it with my mitten.
? I'm sorry.
  a: It's only doing what it's for.
? We could find a colder place.
  a: We could. I've been not doing that all morning.
end

calls sa14c download=sa

call 1_4_a
a: There's a snowdrop, just where the drip was.
? So it stayed, in a way.
  a: ...in a way. Yes. That's how I'd have finished it.
? I'll come and see.
  a: Walk slowly. It isn't going anywhere.
end

# Ringing the withheld number plays this call up to the end of its first choice.
calls u21r download=u

call 1_2_z
? Who is this?
  u: ...kssh... forgive me. I was only checking that somebody is ashore.
? Somebody rang from this number.
  m: The number you have dialled has not been connected for thirty years. It sends its regards.
end
u: ...wind easing. Visibility, improving. Thank you for picking up.
