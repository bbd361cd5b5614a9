# The wire under the office.
script se1 key=SE1 group=SECRET_EPISODE_01 voices=v_*

room 1 at=20:00 with=s,r
[Bgm;s]
s: While clearing my desk I have found a drawer that I do not remember.
r: That's not a drawer, that's a fuse box. Why's it humming?
? Open it.
  s: I shall need a form.
? Stand back first.
  r: Oh, I like you.
end
novel
[Bg;office]
> Behind the little door a copper wire runs down into the floor. It is warm.
r: \std\r\0\5\m I didn't put that in. And I put everything in.
end

room 2 at=20:00 with=r,g
[Bgm;strange]
r: The wire goes through the fog cellar. Drav, did you know?
g: i dry socks on it
novel
[Bg;fog_cellar]
> You follow it between the jars. Every so often it ticks, like something counting.
g: \std\g\0\0\m busier before storms
g: always thought it was worried
end

room 3 at=20:00 with=r,y
[Bgm;nar]
y: I'm so sorry, I've been growing beans up it.
r: Best beans on the island, I bet.
y: They do glow a bit.
novel
[Bg;greenhouse]
> Under the leeks there is a brass plate: PROPERTY OF THE MAIL FERRY.
y: \std\y\0\4\m But the ferry's never been in my greenhouse.
end

room 4 at=20:00 with=r,v
[Bgm;v]
r: Tolvek. Is there something you'd like to tell us about a wire?
v: At slack water.
? When is that?
  v: When I'm ready.
? We'll wait.
  v: Good. Few do.
end
novel
[Bg;harbour]
> He looks at the sea for most of an hour.
v: \std\v\0\2\m My father laid it. So the lighthouse would know when a boat was late.
end

room 5 at=20:00 with=v,s
[Bgm;v_sad]
s: The ledger lists eleven late boats. Ten are marked as returned.
v: The Petrel.
novel
[Bg;office]
> Corvin turns the ledger round. The last line has been left open for thirty-one years.
s: \std\s\0\2\m She came in at another port, all hands safe. Nobody sent the form.
end

room 6 at=20:00 with=r,v
[Bgm;strange2]
r: So the wire's still asking where the Petrel is. Every night. Asking who, though?
v: Look where it ends.
novel
[Bg;radio_mast]
> It climbs the hill, goes once round a thorn tree and enters the foot of the old mast.
r: \std\r\0\4\m That thing's been switched off since I was born.
end

room 7 at=20:00 with=r,v,s
[Bgm;light]
s: I have completed the entry. It only needs to be read out.
? Let Tolvek read it.
  v: Aye. It was ours.
? I'll do it.
  v: Speak up, then. It has waited a while.
end
novel
[Bg;radio_mast]
> Petrel, safe in harbour. The wire stops ticking, and slowly goes cold.
u: \std\u\0\0\m Thank... you. Is there... anyone else... out tonight?
end

# What became of the voice on the mast.
script se2 key=SE2 group=SECRET_EPISODE_02 voices=u_*

room 1 at=20:00 with=u
[Bgm;u]
u: Good evening. I have... nobody to look for. What is one... to say?
? You could say how you are.
  u: Moderate. Occasionally... poor.
? You could just listen.
  u: I have never tried... that end.
end
novel
[Bg;radio_mast]
> The two dials dim, as if it were shutting its eyes.
end

room 2 at=20:00 with=u,r
[Bgm;r]
r: I've run it an extension lead. It can come indoors now.
u: So this is... a ceiling.
novel
[Bg;lamp_room]
> It spends the evening on the shelf by the stove, describing the kettle.
u: \std\u\0\1\m Kettle: rising... steadily. Good.
end

room 3 at=20:00 with=u,x
[Bgm;x]
x: An unlicensed broadcaster is living on your shelf.
u: Inspector... Sorel. Dry, becoming... drier.
x: I shall have to make a report.
novel
[Bg;office]
> She takes out her pen and asks for its name. There is a long hiss.
u: \std\u\0\2\m Nobody... needed one.
end

room 4 at=20:00 with=u,g
[Bgm;g2]
g: we sat up all night
g: neither said anything
u: It was... a wonderful conversation.
novel
[Bg;fog_cellar]
> There are two mugs on the cellar step. One is still full, and has been set very carefully before the dials.
end

room 5 at=20:00 with=u,j
[Bgm;j]
j: I'M TAKING IT UP. IT'S NEVER SEEN THE SEA
u: I have read... so much about it.
novel
[Bg;open_sky]
> For thirty-one years it has named these waters. Now it says nothing at all.
u: \std\u\0\4\m They did not tell me... that it shines.
end

room 6 at=20:00 with=u,x
[Bgm;x_sad]
x: The Bureau says that it must be switched off, or employed. There is no third box.
? Then employ it.
  x: I had already sharpened the pencil.
? What does it want?
  x: I had not thought to ask. That is a fault in the form.
end
novel
[Bg;harbour]
u: \std\u\0\0\m I should like... to tell people... when to bring the washing in.
end

room 7 at=20:00 with=u,x,s
[Bgm;op]
s: Staff number nine. Grade: Wireless. It has chosen its own name. Regards, Corvin.
x: Approved. Do not tell anyone that I smiled.
novel
[Bg;lighthouse_night]
> At six the whole island turns on its radio.
u: \std\u\0\1\m Good evening. This is... Petrel. Everybody... is home.
end
