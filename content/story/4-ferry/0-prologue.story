script pas key=PROLOGUE_AS group=PROLOGUE_AS download=c3

room 0 at=00:00 with=v late=x,s
title The mail ferry
[Bgm;v]
in you
v: Evening. This is the mail ferry. You'll be the passenger with the wet luggage.
? It's a cloud. It followed me aboard.
  v: Half fare, then, if it stays off the seats.
? I think I'm on the wrong boat.
  v: Most are. It gets there all the same.
end
v: Tolvek. We'll raise Nimbra about two hours after the turn of the tide. There's one other aboard.
in x
x: Sorel, Bureau of Standard Weather. I am travelling to inspect the Lost Weather Office.
x: By "inspect" I mean "close". I find that it saves time to say so.
u: ...kssh... Little Sound... one ferry, inbound... visibility good, outlook poor... \fm
x: Who was that? That frequency was discontinued.
v: Nobody told him.
in s
s: Inspector, the Regulations allow us eleven days and one independent observer. I nominate the passenger with the cloud.
? I'll do it. ++v
  v: Good. Tea's in the wheelhouse.
? Who is the voice on the radio? ++u
  u: ...kssh... somebody asked... \fm
end
s: Welcome to Nimbra, {0}. Regards, Corvin.
[MSG;pas_11_1_x]
[MSG;pas_11_2_g]
[MSG;pas_11_3_s]
[MSG;pas_11_4_j]
[MSG;pas_11_5_v]

texts as_text_message_mc_answered

text pas_11_1_x
x: Your cloud has dripped on my report. I mention it only for the record. Nothing has ever dripped on me before.

text pas_11_2_g
g: heard we're closing
g: haven't told the fogs

text pas_11_3_s
s: Dear {0}, an observer's duties are to observe, and to accept buns. Regards, Corvin.

text pas_11_4_j
j: are you the OBSERVER?? observe THIS!! (I did a loop. you missed it)

text pas_11_5_v
v: You left a glove aboard. I'll keep it dry. No hurry. There's always another tide.
