route h TORVANE forks=7,8,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist

day 5
The thunder sheet
h: I have summoned your guests, in violet ink. Now attend. I was the thunder at the Royal Nimbra for nineteen seasons.
h: One night I said, "There will be a real one, and it will take the roof." They laughed. It took the roof.
? Saying it didn't make it happen. +30h
  h: So I am told. But I said it so WELL.
? What power! You must never be right again. +14hb
  h: At last, somebody who takes me seriously.
? Was it insured?
end

day 6
The code
j: the fishermen just turn her forecast UPSIDE DOWN. it's the most accurate one in the WORLD
h: They do what?
? You've been keeping them safe all along. +30h
  h: Thirty years of lying, and I have been USEFUL. I could spit.
? Then mix in some true ones, to fox them. +14hb
  h: Chaos! Then nothing can be laid at my door.
? Does it work for horses?
end

day 7
A small truth
s: Torvane is to attempt one correct statement. I have moved the breakables. Regards, Corvin.
h: It is. At present. Somewhat. Cloudy.
? And look, the roof is still on. +30h
  h: So it is. How insulting. How lovely.
? Take it back, quick! +14hb
  h: HEATWAVE! Oh, that was close.
? Is it? I haven't looked.
end

day 8
The Royal Nimbra
h: I went to see the old place. There are jackdaws in the gods. The caretaker knew me, and he wept.
h: He says that forty people stayed at home that night, because of what I said.
? Forty people who weren't under the roof. +30h
  h: I had only ever counted the ones who laughed.
? Stay there. It's where you were great. +36hb
  h: My dressing room has hardly any trees in it.
? Jackdaws are very clever.
end

day 9
The glass is falling
g: barometer's dropping. big one
h: I know. I have known since Sunday, in my back teeth. It comes with the Turning Wind, and the fleet will be out.
? Then they need to hear it from you, the right way up. +30h
  h: And they will turn it over, and sail. Unless I make them believe me.
? Say nothing. Then it can't be your fault. +35hb
  h: A tacet. I have never tried one.
? Perhaps it's toothache.
end

day 10
Door to door
h: I have been to eleven cottages without my earrings. I said, "This is not a performance." My voice is quite small, it turns out.
? It's the best I've ever heard you. +30h
  h: They are hauling up the boats, my barometer. Look at them.
? Put the earrings back on. Nobody wants small. +35hb
  h: No. No, they never did. BALMY, with ZEPHYRS!
? Eleven is a good many.
end

day 11
The last forecast
h: Islanders. Tonight: a westerly gale at nine, clearing by midnight. Stars to follow.
s: Torvane, that is what the barometer says.
h: I know, dear. I have always known. I thought that I might try being believed.
? I believe you. ++h
  h: Then bring a coat, my barometer.
? How does it feel? ++h
  h: Like a first night. I may be sick in the fire bucket.
end
s: Doors at noon, and ten witnesses, so finish your letters. Regards, Corvin.

ending b1
The oracle
[Bg;torvane_forecast]
h: If what I say comes true, I had better say nothing that could. Tomorrow: marmalade.
> It cannot even be turned upside down. The fishermen buy a radio.

ending b1r
A thin house
[Bg;lamp_room]
h: \std\h\0\0\m One can play to a hostile audience, dear, but not to one that is looking for its gloves.
> She locks the drawer, and forecasts snow. It is a beautiful day, and she goes in out of it.

ending b2
The dressing room
[Bg;lighthouse_night]
> She gives the third act every night, to the jackdaws. You are in row C, under an umbrella.
h: \std\h\0\0\m Was I wonderful? Say it again. It need never be tomorrow, here.

ending b3
Zephyrs
[Bg;harbour]
> Half the fleet does not know which way up to take her. The lifeboat gets them all home, but not the boats.
h: \std\h\0\0\m I have resigned. I was right again, you see, and I did not even have the courage to be it aloud.

ending b2r
Prompt corner
[Bg;harbour]
h: \std\h\0\0\m I dried, at the twelfth cottage. I looked to the wings for you, and there was a water butt.
> Corvin puts up a gale notice instead. It does the job. She never mentions it, or anything else that is true.

ending normal
Stars to follow
[Bg;lighthouse_night]
> The gale comes at nine and finds every boat ashore. There are too few witnesses, so it takes her old storm away with it.
h: \std\h\0\0\m There goes my third act. Well, it was too long. And look, dear. Stars. As advertised.

ending good
The third act
[Bg;lamp_room]
h: \std\h\0\1\m It is mine. I did not make it, I only saw it coming, and I have been sorry for thirty years for having eyes.
> \dis\h She opens the drawer. The last roll of thunder goes twice round the lamp, and resolves, at long last, into the major.
[Bg;lighthouse_night]
h: \std\h\0\1\m Tomorrow will be mild, with nothing much happening. I hope that you will spend it with me.
[PlayGoodEndingMovie;h]

texts text_message

text h2_2_1_s
s: Dear {0}, the glass is falling and Torvane has gone quiet. I do not care for either. Regards, Corvin.
