# The free talks of the after-ending hub, of Nerith's notebook and of the Tolvek after story.

talk h
h: Come closer, my barometer. I am not going to project.
h: For years I was wrong on purpose, and it was very restful. Then you came and believed me anyway, and I had to start deserving it.
h: Tomorrow will be mild. I know because you are coming to tea.

talk spc_h
h: I forecast snow, and it snowed. Children are thanking me in the street.
h: I have kept you the end of the pudding with the coin in it. Act surprised.

talk vd_h
h: I have received forty cards, and wrote only thirty-nine of them.
h: The other one is on my pillow. Your spelling is a scandal. Never change it.

talk spf_h
h: Today everybody tells lies about the weather. Amateurs.
h: So I went about saying nothing but the truth. I told Corvin that he is loved. He is still checking the date.

talk vr_h
h: Tolvek once heard my whole second act without a word. At the end he said that the tide had turned.
h: It is the finest review that I have ever had.

talk ur_h
h: Thirty-one years of nightly performances, to an empty sea, and never once late.
h: I have asked that wireless for lessons.

talk sa_h
h: Ivrel finishes my sentences. Nobody has ever found the end of one before.
h: I saw that snow go up, you know. I had no remarks. Tell no one.

talk hdlc_h
h: Daltorvane. You may use all of it, now that you have seen all of me.
h: There was a night when I nearly let the storm have the last word. Thank you for interrupting.

talk g
g: hello. this is my voice
g: not used much. good condition
g: thanks for staying up. always

talk spc_g
g: knitted you a hat
g: same as mine. no reason

talk vd_g
g: found a pink fog
g: jarred it. it's yours. shush

talk spf_g
g: i am a morning person
g: that was my joke. exhausting

talk vr_g
g: tolvek brought me here
g: never asked why. good man

talk ur_g
g: heard that voice every night
g: should have answered. do now

talk sa_g
g: ivrel opened their jar too
g: we have a club. quiet

talk s
s: Is it recording? Statement of Corvin, chief clerk, made freely.
s: In forty years I broke one rule, and I was frightened of it every day. You read the page and simply handed it back.
s: There is no form for what I owe you. I have looked. Regards. No: warm regards.

talk spc_s
s: I have wrapped your present in triplicate.
s: The top copy is for you. I shall keep the carbon, and think of you when I file it.

talk vd_s
s: Roses are red, subject to inspection.
s: I had a second line, but I became emotional. Please see the attached.

talk spf_s
s: Somebody has put my stapler in a cloud.
s: I have retaliated by dating a memorandum the second of April. I have not slept since.

talk vr_s
s: Tolvek and I have said good morning for thirty years. Last week he added: Corvin.
s: I feel that things are moving very fast.

talk ur_s
s: Our newest colleague has never taken a day's leave. I calculate that it is owed two years.
s: It has asked to spend them on the windowsill.

talk sa_s
s: Item 3090, one snowfall, returned to the sky by its owner.
s: There is no column for that. I have ruled one in. I hope that we shall need it again.

talk sa_d
d: Honk.
d: Honk, honk. Honk.
d: ... Honk.

talk y
y: Hello. Sorry, is this too close? I've never talked to a microphone. It seems nice.
y: I used to think that if I kept everyone else's weather alive, mine wouldn't mind being left. It did mind. It just waited very politely.
y: Anyway, I'm happy. Look: not a drop.

talk spc_y
y: I couldn't bear to cut a tree, so I've decorated a leek.
y: There's something under it for you. It's another leek. But I chose it specially.

talk vd_y
y: I grew you a flower, and then it seemed so settled that I didn't like to pick it.
y: So you'll have to come and visit it. Daily would be best. For the flower.

talk spf_y
y: I told Mirelka that her lace was undone, and it wasn't.
y: I've written to apologise. I don't think that I'm cut out for crime.

talk vr_y
y: Tolvek carries my seedlings in the wheelhouse, where it's warm.
y: He thinks I don't know that he sings to them.

talk ur_y
y: The wireless reads the forecast to my strays at bedtime.
y: The little gales like hearing about the big ones.

talk sa_y
y: Where Ivrel's snow came down, there are snowdrops. In May.
y: I haven't told them that they're late. They came as soon as they could.

talk j
j: IS IT ON? Oh. I don't have to shout? Huh. So this is what I sound like.
j: I'm loud because it's windy up there. And because if you're loud, nobody asks whether you're scared.
j: You asked anyway. That was really annoying. Do it again some time.

talk spc_j
j: I DELIVERED THE PRESENTS BY BALLOON. Most went down the right chimney!
j: Yours I'm bringing by hand. I didn't want to drop that one.

talk vd_j
j: I wrote your name in the sky! I ran out of fuel after two letters!
j: The rest is implied.

talk spf_j
j: I told everyone I'd be careful today AND THEY FELL FOR IT.
j: Then I was, a bit, because you were watching. So who's the fool?

talk vr_j
j: Tolvek has fished me out of the sea nine times. He keeps a towel with my name on.
j: That's love, that is. Damp, sarcastic love.

talk ur_j
j: That voice once said: balloon, turn back. I thought it was my conscience!
j: Turns out I haven't got one. I've got a FRIEND.

talk sa_j
j: Ivrel's kite went higher than me. On a STRING.
j: I'm not jealous. My eyes were watering because of the snow.

talk v
v: Tolvek here. Tide's making.
v: I've carried other people's words across that water all my life, and never had many of my own. You didn't seem to need many.
v: There's a seat by the stove. Nobody else sits in it now.

talk spc_v
v: No sailings today. I came down anyway, to tell her.
v: There's a sprig of holly on the wheel. I don't know who did that. It was me.

talk vr_v
v: I used to think that a ferry never gets anywhere. Same two piers.
v: Then you were on one of them. It makes a difference to the direction.

talk ur_v
v: I steered by that voice for years and never thanked it.
v: I sound the horn now, passing the mast. Twice. It knows.

talk sa_v
v: Ivrel asked me what the tide was for letting go of things.
v: I said the ebb. But any will do, if someone's with you.

talk r
r: Nerith. Don't touch that, it's live. So am I, just about.
r: I like a fault. It's the only time that a thing tells you the truth about how it works.
r: People too. You found all of ours and didn't replace anybody. Good job.

talk spc_r
r: Nine hundred fairy lights on one socket. Don't tell the inspector.
r: If you see a glow in the north tonight, make a wish. Then bring a bucket.

talk vr_r
r: I offered to put a motor on Tolvek's foghorn. He said that it wouldn't be sincere.
r: I've thought about that more than I'd like.

talk ur_r
r: I opened up that wireless. No battery. No valves. Nothing in there but a moth.
r: It ran on being needed. I put the back on again, very gently.

talk sa_r
r: A wet kite string in a snow cloud. I gave Ivrel the full lecture.
r: Then I held the other end. Somebody had to be the earth.

talk u
u: Good evening. This is not... a forecast.
u: For a long time I spoke, and the sea did not answer, and I thought that was what speaking was.
u: Then you said... hello. Visibility since then: very... very good.

talk spc_u
u: Attention, all shipping. One sleigh... northerly... overloaded.
u: Somebody has put a paper hat on me. I cannot see it. I am told... that it is green.

talk vr_x
x: Captain Tolvek's timetable consists of the word Presently.
x: I have audited it for a month. It has never once been wrong.

talk ur_x
x: I came to switch off a fault, and it wished me good evening.
x: I was rained on that night, for the first time. I have kept the coat. I have not dried it.

talk sa_x
x: Snow in spring is a breach of eleven standards.
x: I was looking at my shoes at the time, and so I saw nothing. It was very beautiful.

talk rbh_r
r: So that's the notebook. Some of the pages are scorched, but those were mostly swearing.
r: I've never shown anyone the wiring before. Turns out it doesn't stop working when somebody looks.

talk rbh_s
s: Nerith has never submitted a receipt that was not on fire.
s: I have approved them all. One does not query the person who keeps the light on.

talk rbh_y
y: I didn't know about the plaster. I've been worrying for years that it wasn't healing.
y: I've bought some with stars on. Do you think that's too much?

talk vae_judge_1
g: left without waking him
g: i'd be angry too

talk vae_judge_2
s: A vessel jointly owned cannot be sold on one signature.
s: It is not only a matter of forms. The forms are there because it hurts.

talk vae_judge_3
h: Weather lovely! I have told some lies about the weather, but never to get out of an apology.

talk vae_judge_4
j: I know all about stopping at the edge of the water.
j: It feels like nearly going. To the person waiting, it's just not coming.

talk vae_judge_5
r: Eleven coins is tape on a burnt cable. Looks like a repair. Isn't.

talk vae_judge_6
x: An invitation is not a summons. The captain is entitled to be elsewhere.
x: I have checked, because he would not.

talk vae_judge_end
v: I thought that saying it would sink something. It was only ballast.
v: She rides higher now. So do I.

talk vae_judge_clear
s: Case closed, in both directions. I have filed it under Weather, as it passed.
s: Thank you for hearing all of the evidence.

talk vae_forgive_1
y: I've let people sleep when I should have said goodbye.
y: It really does feel like kindness, at the time.

talk vae_forgive_2
j: He carried a ship's bell round for thirty years? Those weigh a TON.
j: Nobody does that unless they're sorry.

talk vae_forgive_3
r: Two words is still a signal. Weak, but the line's not dead.

talk vae_forgive_4
s: I saw that man on the pier as well. He had taken off his hat.
s: He held it for the whole of the hour.

talk vae_forgive_5
h: His dinner, posted to a brother who never replied!
h: If I saw it on the stage, I should have to be carried out.

talk vae_forgive_6
g: twenty four years. same pier
g: that's not nothing

talk vae_forgive_end
v: He's hung the bell in my wheelhouse. Still cracked. Sounds like a dropped pan.
v: I ring it more than I need to.

talk vae_forgive_clear
v: You've seen me go both ways now, and come home by each.
v: That's all a ferry does. Thank you for crossing with me.
