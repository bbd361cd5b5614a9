day 7

room 1 at=09:00 with=s,y,h call=1_11_y
title Leave of absence
[Bgm;y]
in you
s: I have before me an application for two hours' leave. It is the first that Pellaro has ever made. Under "reason" he has put "sorry".
y: I can make it one hour.
s: You are owed two hundred and six days.
h: The forecast for Orchard Lane is blizzards, with frogs. So you shall have a lovely afternoon.
? Take the whole day. You might want it afterwards. +6y
  y: A whole day. What do people do with the edges?
? It's not too late to withdraw it. +3yb
  s: It is, as it happens. I have stamped it rather hard.
? What sort of frogs?
  h: Tenors.
end
y: Mr Corvin, you've been funny with me all week. You keep starting to say something and then offering me a paperclip.
s: Have I? How many have you now?
y: Thirty-one.
s: Go to Orchard Lane, my boy. Then come and ask me anything that you like, and I shall not offer you a paperclip.
? He means it, Pellaro. And it'll keep until you're ready. +6y
  y: I'll make them into a chain, meanwhile. It's calming.
? Some things are better not asked. +3yb
  s: So I thought, for twenty-two years. I do not recommend it.
? Could I have a paperclip?
  s: You may have Form 9, Application for a Paperclip.
end
s: Your old schoolmistress has heard about the party, by the way. She asks whether you are sitting up straight.
[Add;teacher]

room 2 at=14:00 with=y,j
title Orchard Lane
[Bgm;y]
in you
y: I'm here. It's got a barrier.
y: [IMG;car_park]
j: air cover in position!! you look TINY. it suits you
y: It's all flat. I can't tell where anything was. I thought I'd know, and I don't.
y: Hang on. Mizzle's gone under the barrier. It's going up and down between the cars.
j: it's doing ROWS
? Follow it. Let it show you round. +6y
  y: Beans. That's beans, where the van is. Then the rhubarb. It's going round something here, what's it going round?
  y: The water butt. It's going round the water butt.
? Call it back. People are looking. +3yb
  y: I did, quietly. It isn't listening. It's got to the rhubarb.
? Is it getting the cars wet?
  j: one man's THRILLED, he's got a sponge out
end
y: It's stopped over bay fourteen. It's just hanging there.
y: That's where the plum was. I was under it when the van came. I'd got hold of the trunk, and Gran said, "Are you all right, duck?"
y: And she looked so tired. So I let go, and I said it.
? You let go so that she wouldn't have to make you. +6y
  y: Yes.
  y: And then it started to rain, and it was the only one of us that did.
? And you were fine. It was only a tree. +3yb
  y: Only a tree. Yes. They grow on, well. They're trees.
? Mind, there's a car reversing.
  y: Sorry. Sorry! I've said sorry to it.
end
y: The attendant's come over. He says I can have bay fourteen as long as I like, and he's put a cone out.
j: INVITE THAT MAN
[Add;attendant]

room 3 at=19:00 with=g,j,y checkpoint=yb
title Bay fourteen
[Bgm;y]
in you
g: he still there
j: five hours. I've had to land TWICE
y: I'm all right. The attendant's lent me his stool. I've been telling people where the beans were.
y: I keep thinking I should come home and be normal. Everyone's been put to such trouble.
? Stay until you're done. We're not going anywhere. +6y
  g: we're really not
  j: I physically can't, I'm out of gas
? Come home. We'll never mention it again. +3yb
  y: That does sound restful.
? What time does it shut?
  y: Nine, but he says he's lost the key on purpose.
end
y: There's a bit of old wall behind the ticket machine. I've been not looking at it since two o'clock.
y: If it's ours, it'll have a P on it, low down. And then all this really happened, and to me.
? Go and look. I'm in your pocket. +6y
  y: Yes. You're a bit warm, actually. It's nice.
? Leave it. Then it needn't have. +3yb
  y: No. It needn't, need it?
? It's getting dark.
  y: It is, rather.
end
m: The pressure at Orchard Lane is changing.

room 4 at=19:00 group=PELLARO1_3_GOOD story-with=y
story The wall
[Bgm;y_sad]
[Bg;car_park]
> He goes round behind the ticket machine, and gets down on his knees in his good trousers.
y: There's a P. It's backwards. I'd forgotten I did them backwards.
y: And there's something growing out of the bottom of the wall. Somebody's been strimming it for years, and it keeps coming back.
[Bg;plum_shoot]
> It is a foot high, with seven leaves. He turns one over, very lightly.
y: Plums sucker, you know. You can cut down the tree and tar the whole garden, and the root just goes along in the dark until it finds a crack.
y: It never said it was fine. It just kept coming up.
[SFX;drizzle]
> Mizzle comes down low and waters it. After a while it moves over a little, and waters Pellaro.
y: I handed you in, didn't I? I carried you all the way there in a jam jar.
y: I can't say the word yet. But I know you now. Hello.

calls y13r download=y

call 1_11_y
? Hello, Pellaro.
  y: Oh! Hello. I thought I'd get the barometer.
? You rang?
  y: I did. I was relieved when you didn't answer, and then I was sorry.
end
y: I'm at the end of the road. One way's the gasworks, and the other's the way I don't go.
y: Would you just stay on while I turn the corner? You needn't say anything clever.
? Left foot.
  y: Left foot. That's good, that's very practical.
? Something clever.
  y: Oh, don't make me laugh, I'll drop the wheelbarrow.
end
y: There. I've turned it. It was only a corner. It's had its railings painted.

texts text_message

text y1_3_3_1_y
y: I'm sitting in a car park. It's going better than that sounds.

text y1_3_3_2_g
g: he kept checking his pocket
g: for you
