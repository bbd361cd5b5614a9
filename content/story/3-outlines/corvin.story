# The after story has the files sa11 to sa13, which would be those of the first three days.
route s CORVIN forks=7,9,10 guests=beekeeper,twins,shepherd,laundress,doctor,plumber,postwoman,teacher,bellringer,mender,fishwife,tubist

day 5 absent=s11a
Item 1
s: The invitations have gone, in triplicate. Now, the drawer. It holds one Saturday, fine, with light airs. I was to have spent it on a picnic.
s: But the Office was short-handed, so I put it by. That was forty years ago.
? Who was the picnic with? +30s
  s: A Mr Aldous Finch, who tuned pianos. He had made a pie.
? Duty first. Quite right. +10sb
  s: It is a comfort to hear it from somebody else.
? Does it need winding?
end

day 6 absent=s12a
Handing over
j: Corvin's teaching me the FILING. there's a form for being given a form
s: I begin to fear that the Office might manage without me.
? It will, and it will miss you dreadfully. +30s
  s: Both? I had budgeted for only one.
? It would collapse in a week. +10sb
  s: Do you really think so? How kind.
? What is the form for that?
end

day 7 absent=s13a
Form 60
s: I have discovered that retirement may be deferred, on Form 60. I discovered it by writing it.
h: He has been stroking it since breakfast.
? What are you afraid of, on the first Monday? +30s
  s: That nobody will need to know where anything is.
? Sign it. I'll witness. +10sb
  s: You have a beautiful, irrevocable signature.
? Is there a Form 59?
end

day 8
The piano tuner
g: finch is alive. mainland
g: still does pies
s: I cannot write to him. I should not know how to sign it.
? Try it without "Regards". +25s
  s: I have put "Yours". I had to go and look out of the window.
? Send a standard acknowledgement. +18sb
  s: "Your pie of the 9th inst. is noted." Yes. That is safe.
? What kind of pies?
end

day 9
Page 212
s: I have given Pellaro his page back. It leaves a cold place in the breast pocket. The books are now in order, and I find that I am not.
? You are allowed to be an outstanding item. +25s
  s: I have been called outstanding before, but never so accurately.
? There must be other errors. Audit everything. +18sb
  s: Eighty ledgers. It might take years. Oh, good.
? Try a handkerchief in it.
end

day 10
A reply
s: He has answered. He says that he is free on Saturday. He says that he has been free on a number of Saturdays.
? Then take it out of the drawer. +25s
  s: I have ordered a hat. It has no official function.
? It might be spoiled if you use it. +18sb
  s: There might be wasps. It is perfect as it stands.
? That's a prompt reply.
end

day 11
The last day
s: I have wound the clock and shown Mirelka where the string is. Doors at noon. Ten witnesses are required, so kindly finish your letters.
y: We've got you a present. It isn't a clock. We thought you'd had enough of those.

ending b1
Form 60
[Bg;corvin_desk]
s: Deferred until further notice. I am the person who gives the notice.
> He is there yet. The drawer stopped ticking some time ago, and he has made a note of it.

ending b1r
With thanks for your service
[Bg;office]
s: \std\s\0\0\m You have been a most correct colleague. I had thought of telling you something, but it was not Office business.
> He leaves on the Friday, with a clock. The drawer goes to auction with the desk.

ending b2
The audit
[Bg;torn_ledger]
s: I have found a doubtful comma in the year of the flood. Cancel the party. Cancel everything.
> A letter comes from the mainland, smelling of pastry. It is filed under Pending.

ending b3
Mint condition
[Bg;corvin_desk]
> He has the Saturday framed. It is the finest example in any collection, and has never been breathed.
s: I told him that I was working. It is so nearly true.

ending b2r
No covering note
[Bg;harbour]
s: \std\s\0\0\m I got as far as the ferry. I had hoped that someone might tell me not to be an old fool, but one cannot requisition that.
> He is home in time to lock up.

ending normal
An ordinary Tuesday
[Bg;harbour]
> There are too few witnesses, and the Saturday goes out to sea, shining. He watches it as far as Gannet Rock.
s: \std\s\0\0\m Well. I understand that there are other days. I shall ask whether he can do Tuesday.
> It pours. They eat the pie in a bus shelter, and he talks of it for years.

ending good
Saturday
[Bg;lamp_room]
s: \std\s\0\1\m \dis\s\ven Item 1. Does anybody here present claim it? I do. I beg your pardon, I should have left a pause.
[Bg;lighthouse_day]
> Midnight turns to eleven in the morning, with larks. At the foot of the stairs an old man is holding a pie.
s: \std\s\0\1\m I shall be out for the rest of the day, Keeper. Possibly for the rest of them all. Love, Corvin.
[PlayGoodEndingMovie;s]

texts text_message

text s2_1_1_j
j: Corvin has a PIE MAN. I can't say more. (ask me)

text s2_2_1_y
y: Mr Corvin gave me a page today. We both had to sit down. He could do with a visit.
