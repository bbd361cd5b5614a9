# Days 1 to 4 of the other story.
script fdas key=FIRST_DAY_AS absent=fdasa present=fdasp route=fdas group=FIRST_DAY_AS download=c3

room 1 at=00:00 with=v,x late=u
title Landfall | 상륙 | Tierra a la vista | 靠岸
[Bgm;v]
in you
v: That's Nimbra. I'll put you on the steps. I don't go ashore. | 저게 님브라요. 계단에 내려 주겠소. 나는 뭍에 안 내리오. | Eso es Nimbra. Te dejo en la escalinata. Yo no bajo a tierra. | 那就是寧布拉。我送你到階梯那裡。我不上岸。
x: It is raining on everyone on this quay except me. That is normal. Please do not stare. | 이 부두에서 저만 빼고 모두에게 비가 내리고 있습니다. 정상입니다. 쳐다보지 마십시오. | Llueve sobre todos en este muelle menos sobre mí. Es normal. No me mire así, por favor. | 這座碼頭上每個人都在淋雨，除了我。這很正常。請不要盯著看。
u: ...kssh... for one small passenger, outward bound... fair, becoming fair... \fm | ...치직... 출항하는 작은 승객 한 명에게... 맑음, 차차 맑아지겠습니다... \fm | ...kssh... para un pequeño pasajero que zarpa... despejado, tendiendo a despejado... \fm | ……沙沙……給一位出航的小乘客……晴，逐漸轉晴…… \fm
? Never, Tolvek? Not even for a bun? | 한 번도요, 톨베크? 빵 하나 때문에라도요? | ¿Nunca, Tolvek? ¿Ni siquiera por un bollo? | 從來不上岸嗎，托維克？連為了一個麵包都不？ +22v
  v: Ossric throws them. He's a good arm. | 오스릭이 던져 주오. 어깨가 좋거든. | Ossric me los lanza. Tiene buen brazo. | 奧斯里克會丟過來。他手臂很有力。
? Sorel, I think that forecast was for you. | 소렐, 저 예보는 당신한테 하는 것 같아요. | Sorel, creo que ese pronóstico era para usted. | 索蕾爾，我覺得那則預報是說給妳聽的。 +20u
  x: I am neither small nor outward bound. It is a fault in a valve. | 저는 작지도 않고 출항하지도 않습니다. 진공관 고장입니다. | No soy pequeña ni estoy zarpando. Es un fallo de una válvula. | 我既不小，也沒有要出航。那是真空管故障。
? Where do I collect my luggage? | 짐은 어디서 찾아요? | ¿Dónde recojo el equipaje? | 行李要去哪裡領？
end
[MSG;fdas_1_1_v]
[MSG;fdas_1_2_x]

script c31 key=COMMON3_1 absent=ca31 present=cp31 route=c3 group=COMMON3_1 download=c3

room 1 at=08:00 with=x,s,v
title The inspection | 감사 | La inspección | 視察
[Bgm;x]
in you
x: Finding one. The Office has returned nineteen items in ten years. Finding two. The goose is on the payroll. | 지적 사항 하나. 센터는 십 년 동안 물품 열아홉 건을 반환했습니다. 지적 사항 둘. 거위가 급여 명단에 올라 있습니다. | Hallazgo uno. La Oficina ha devuelto diecinueve objetos en diez años. Hallazgo dos. El ganso cobra nómina. | 發現一：招領處十年內只歸還了十九件物品。發現二：那隻鵝在薪資名冊上。
s: He has seniority. | 최고참이십니다. | Tiene antigüedad. | 牠資歷最深。
x: When the Office closes, the ferry will stop too. I note that it has one letter aboard, undelivered for thirty years. | 센터가 폐쇄되면 연락선도 운항을 멈춥니다. 참고로, 그 배에는 삼십 년째 배달되지 않은 편지가 한 통 있습니다. | Cuando cierre la Oficina, el ferri también dejará de funcionar. Observo que lleva a bordo una carta sin entregar desde hace treinta años. | 招領處關閉後，渡輪也會停駛。我注意到船上有一封信，三十年來都沒送出去。
? Who is the letter for, Tolvek? | 그 편지는 누구한테 가는 거예요, 톨베크? | ¿Para quién es la carta, Tolvek? | 那封信是給誰的，托維克？ +22v
  v: Fellow's never at home. He's always on a boat. | 그 친구는 늘 집에 없소. 늘 배 위에 있지. | El tipo nunca está en casa. Siempre anda en un barco. | 那傢伙從來不在家。他老是在船上。
? Have you been to Nimbra before, Inspector? | 전에 님브라에 와 본 적 있어요, 감사관님? | ¿Había estado antes en Nimbra, inspectora? | 督察，您以前來過寧布拉嗎？ +20u
  x: Certainly not. The third stair creaks. I do not know how I know that. | 물론 없습니다. 세 번째 계단이 삐걱거리는군요. 그걸 제가 어떻게 아는지는 모르겠습니다. | Desde luego que no. El tercer escalón cruje. No sé cómo lo sé. | 當然沒有。第三階樓梯會嘎吱響。我不知道我怎麼會知道。
? What does the goose earn? | 거위 월급은 얼마예요? | ¿Cuánto cobra el ganso? | 那隻鵝薪水多少？
end
[MSG;c3_1_1_1_x]
[MSG;c3_1_1_2_s]
[Add;pilot]

script c32 key=COMMON3_2 absent=ca32 present=cp32 route=c3 group=COMMON3_2 download=c3

room 1 at=08:00 with=r,x,v
title Nothing is plugged in | 전원이 꽂혀 있지 않다 | Nada está enchufado | 什麼都沒插電
[Bgm;r]
in you
r: Nerith, electrics. I've been up the mast to cut off that voice like the Inspector asked. Small snag. It's been cut off since before I was born. | 전기 담당 네리스야. 감사관이 시킨 대로 저 목소리 끊으러 송신탑에 올라갔다 왔어. 작은 문제가 있어. 내가 태어나기 전부터 끊겨 있었더라고. | Nerith, electricidad. He subido a la antena a cortar esa voz, como pidió la inspectora. Pequeño problema: lleva cortada desde antes de que yo naciera. | 電工奈莉絲。我照督察說的爬上電塔去切斷那個聲音。有個小問題：它在我出生前就已經斷電了。
v: He was reading the night I first took the ferry out. Never missed a tide. | 내가 처음 연락선을 몰고 나간 밤에도 그가 예보를 읽고 있었소. 물때 한 번 거른 적이 없지. | Estaba leyendo la noche que saqué el ferri por primera vez. Nunca ha faltado a una marea. | 我第一次開渡輪出海那晚，他就在播了。一次潮都沒錯過。
? What made you take the ferry, that night? | 그날 밤엔 왜 연락선을 몰고 나갔어요? | ¿Por qué sacaste el ferri aquella noche? | 那天晚上，你為什麼開渡輪出海？ +22v
  v: Had words with my sister. It was the nearest thing leaving. | 누이랑 말다툼을 했소. 마침 제일 가까이에서 떠나는 게 그 배였지. | Discutí con mi hermana. Era lo primero que zarpaba. | 跟我妹妹吵了一架。那時眼前正要開走的，就只有它。
? Then somebody is keeping it going by wanting to. | 그럼 누군가 간절히 바라서 계속 돌아가는 거네요. | Entonces alguien lo mantiene en marcha a base de desearlo. | 那就是有人靠著一心盼望，讓它一直運作。 +20u
  x: That is not a recognised power supply. | 그건 공인된 전원이 아닙니다. | Esa no es una fuente de alimentación homologada. | 那不是認可的電源。
  r: It's the commonest one I see. | 내가 제일 흔하게 보는 전원인데. | Es la que más veo. | 那是我最常見到的一種。
? Have you tried switching it on and off? | 껐다 켜 봤어요? | ¿Habéis probado a apagarlo y encenderlo? | 試過關掉再打開嗎？
end
[MSG;c3_2_1_1_r]
[MSG;c3_2_1_2_v]
[Add;cook]

script c33 key=COMMON3_3 absent=ca33 present=cp33 route=c3 group=COMMON3_3 download=c3

room 1 at=08:00 with=s,x,v checkpoint=common3
title The observer's report | 참관인 보고서 | El informe de observación | 觀察員報告
[Bgm;v]
in you
s: There is one hope. If anything is claimed on Claiming Night before a full house, the Office is a going concern. | 희망이 하나 있습니다. 찾아가는 밤에 만석인 자리에서 무엇이든 주인을 찾는다면, 센터는 존속할 가치가 있는 것으로 인정됩니다. | Hay una esperanza. Si en la Noche de Reclamos se reclama algo con el aforo completo, la Oficina se considera en funcionamiento. | 還有一線希望。只要在認領之夜、滿座的見證下有任何東西被認領，本處就算是仍在正常運作。
x: It would have to be a very full house. And I see nobody here who has lost anything. | 아주 꽉 찬 자리여야 할 겁니다. 그리고 여기엔 뭘 잃어버린 사람이 하나도 안 보이는군요. | Tendría que ser un aforo muy completo. Y aquí no veo a nadie que haya perdido nada. | 那得是座無虛席才行。而且我在這裡沒看到任何弄丟過東西的人。
v: Nor me. | 나도 아니오. | Yo tampoco. | 我也沒有。
[SFX;drizzle]
? I'll be observing from the wheelhouse. | 저는 조타실에서 참관할게요. | Yo observaré desde la timonera. | 我會在駕駛艙觀察。 +22v
  v: I'll wash the other mug. | 다른 머그잔도 씻어 두겠소. | Lavaré la otra taza. | 我去把另一個馬克杯洗好。
? I'll be observing from the mast. | 저는 송신탑에서 참관할게요. | Yo observaré desde la antena. | 我會在電塔觀察。 +20u
  x: Then I had better come and see that you do it properly. | 그렇다면 제대로 하는지 제가 가서 봐야겠군요. | Entonces será mejor que vaya a comprobar que lo hace como es debido. | 那我最好過去看看你有沒有好好做。
? I'll be observing from bed. | 저는 침대에서 참관할게요. | Yo observaré desde la cama. | 我會在床上觀察。
end
[MSG;c3_3_1_1_v]
[MSG;c3_3_1_2_x]

script c33u key=COMMON3_3U absent=cp33u route=u group=COMMON3_3_UNKNOWN_GOOD download=c3 voices=c33u_*_v

room 1 at=08:00 story-with=x,u
story The hut | 오두막 | La caseta | 小屋
[Bgm;u]
[Bg;radio_mast]
> At the foot of the mast there is a hut, and on its door frame there are pencil marks, stopping at three feet six. | 송신탑 밑에는 오두막이 있고, 그 문틀에는 연필 자국이 107센티미터 높이에서 멈춰 있다. | Al pie de la antena hay una caseta, y en el marco de su puerta hay marcas de lápiz que se detienen en un metro siete. | 電塔腳下有一間小屋，門框上有鉛筆畫的刻度，停在一百零七公分的地方。
x: \std\x\0\0\l Somebody has been measuring a child. How unsystematic. | \std\x\0\0\l 누군가 아이 키를 재 왔군요. 참 비체계적이네요. | \std\x\0\0\l Alguien ha estado midiendo a un niño. Qué poco sistemático. | \std\x\0\0\l 有人在替一個孩子量身高。真是毫無系統。
u: \std\u\0\0\r ...kssh... visibility... improving... | \std\u\0\0\r ...치직... 시정... 좋아지고 있습니다... | \std\u\0\0\r ...kssh... visibilidad... mejorando... | \std\u\0\0\r ……沙沙……能見度……好轉中……

script c33b key=COMMON3_3_BAD absent=ca33b route=c3b group=COMMON3_3_BAD download=c3 voices=c33b_*_v

room 1 at=08:00 story-with=x,v
story Standard weather | 표준 날씨 | Tiempo reglamentario | 標準天氣
[Bgm;crisis]
[Bg;harbour]
x: \std\x\0\0\l The observer has observed nothing in particular. I can therefore close the Office a week early. Thank you. | \std\x\0\0\l 참관인은 특별한 것을 아무것도 참관하지 못했습니다. 따라서 센터를 일주일 앞당겨 폐쇄할 수 있겠습니다. 감사합니다. | \std\x\0\0\l La observación no ha dado nada en particular. Por tanto, puedo cerrar la Oficina una semana antes. Gracias. | \std\x\0\0\l 觀察員並未觀察到任何特別的事。因此我可以提早一週關閉招領處。謝謝。
v: \std\v\0\0\r Last boat's on the ebb. Bring your cloud. | \std\v\0\0\r 마지막 배는 썰물 때 떠나오. 구름도 데려오시오. | \std\v\0\0\r El último barco sale con la bajamar. Trae tu nube. | \std\v\0\0\r 最後一班船趁退潮開。帶上你的雲。
> From then on it is eighteen degrees and overcast on Nimbra, every day. Nobody ever loses any of it. | 그 뒤로 님브라는 매일 18도에 흐림이다. 그 날씨를 잃어버리는 사람은 아무도 없다. | Desde entonces, en Nimbra hace dieciocho grados y está nublado, todos los días. Nadie pierde nunca ni un poco. | 從此寧布拉每天都是十八度、陰天。再也沒有人弄丟任何一點天氣。
[GameOver;bad]

texts as_text_message_mc_answered

text fdas_1_1_v
v: Saw you up the steps. You looked back twice. Most don't. Tide's at six, if you need anything brought over. | 계단 올라가는 거 봤소. 두 번이나 돌아보더군. 대개는 안 그러오. 실어 올 게 있으면 여섯 시 물때에 가져오겠소. | Te vi subir la escalinata. Miraste atrás dos veces. Casi nadie lo hace. La marea es a las seis, por si necesitas que te traiga algo. | 看著你走上階梯。你回頭看了兩次。大多數人不會。六點漲潮，需要什麼我幫你捎來。

text fdas_1_2_x
x: For the record: I stood on the quay for eleven minutes and nothing fell on me. I do not know why I waited to see. | 기록해 둡니다. 부두에 11분 동안 서 있었지만 제게는 아무것도 떨어지지 않았습니다. 왜 그걸 확인하려고 기다렸는지는 모르겠습니다. | Para que conste: estuve once minutos en el muelle y no me cayó nada encima. No sé por qué me quedé a comprobarlo. | 特此記錄：我在碼頭站了十一分鐘，沒有任何東西落在我身上。我不知道自己為什麼要留下來確認。

text c3_1_1_1_x
x: Finding three, which I have not written down: the Office smells of toast and wet wool. This is not in the regulations. I found it difficult to object. | 지적 사항 셋. 기록하지는 않았습니다. 센터에서는 토스트와 젖은 양털 냄새가 납니다. 규정에 없는 사항입니다. 이의를 제기하기가 어려웠습니다. | Hallazgo tres, que no he anotado: la Oficina huele a tostadas y a lana mojada. No figura en el reglamento. Me ha costado objetar. | 發現三，我沒有寫下來：招領處聞起來有吐司和濕羊毛的味道。規章裡沒有這一條。我很難提出異議。

text c3_1_1_2_s
s: Dear {0}, the Inspector asked for nineteen files. I have sent her twenty, and a bun. The twentieth is the ferry timetable. I thought she ought to see it. Regards, Corvin. | {0} 님께. 감사관님이 서류 열아홉 건을 요청하셨습니다. 스무 건과 빵 하나를 보내 드렸습니다. 스무 번째는 연락선 시간표입니다. 보셔야 할 것 같았습니다. 코르빈 드림. | A la atención de {0}: la inspectora pidió diecinueve expedientes. Le he enviado veinte, y un bollo. El vigésimo es el horario del ferri. Me pareció que debía verlo. Atentamente, Corvin. | {0}台鑒：督察要了十九份檔案。我寄了二十份給她，外加一個麵包。第二十份是渡輪時刻表。我想她應該看一看。柯爾文敬上。

text c3_2_1_1_r
r: Went back up the mast. Still nothing plugged in. Somebody had left a flask at the top, though. Still warm. I didn't drink it. It didn't feel like mine. | 송신탑에 다시 올라가 봤어. 여전히 아무것도 안 꽂혀 있어. 근데 꼭대기에 누가 보온병을 두고 갔더라. 아직 따뜻했어. 안 마셨어. 내 것 같지가 않아서. | He vuelto a subir a la antena. Sigue sin haber nada enchufado. Pero alguien ha dejado un termo arriba. Todavía caliente. No me lo he bebido. No me parecía mío. | 我又爬上電塔一次。還是什麼都沒插電。不過頂上有人留了一個保溫瓶，還是熱的。我沒喝。感覺不是給我的。

text c3_2_1_2_v
v: Thirty years I've listened to him. Never thought to ask who he was reading for. Tide's turning. Good night. | 삼십 년을 그 목소리를 들었소. 누굴 위해 읽는지는 물어볼 생각도 못 했지. 물때가 바뀌오. 잘 자시오. | Treinta años escuchándolo. Nunca se me ocurrió preguntar para quién leía. Cambia la marea. Buenas noches. | 我聽了他三十年。從沒想過要問他是播給誰聽的。潮水要轉了。晚安。

text c3_3_1_1_v
v: Washed both mugs anyway. The wheelhouse is warm, if observing gets cold. | 머그잔은 어쨌든 둘 다 씻어 뒀소. 참관하다 추워지면 조타실은 따뜻하오. | He lavado las dos tazas de todos modos. La timonera está caliente, por si observar da frío. | 兩個馬克杯我還是都洗好了。觀察時要是冷了，駕駛艙很暖和。

text c3_3_1_2_x
x: The drizzle during the meeting fell on the observer and on the captain. It did not fall on me. I have begun to find this less of a comfort. | 회의 중 내린 이슬비는 참관인과 선장님에게 떨어졌습니다. 제게는 떨어지지 않았습니다. 이제는 그것이 예전만큼 위안이 되지 않습니다. | La llovizna de la reunión cayó sobre quien observaba y sobre el capitán. Sobre mí, no. Empieza a consolarme menos. | 開會時下的毛毛雨落在觀察員和船長身上，沒有落在我身上。我開始覺得這不那麼令人安慰了。

texts as_text_message

text fdas_1_x
x: You were absent from your own arrival. I have noted it. | 귀하는 본인의 도착 현장에 부재하셨습니다. 기록해 두었습니다. | Usted no estuvo presente en su propia llegada. Lo he anotado. | 您缺席了自己的抵達。我已記錄在案。

text c3_1_1_y
y: The Inspector's counted my clouds. I told them it was for a prize. | 감사관님이 제 구름들을 세어 갔어요. 구름들한텐 상 받으려고 그러는 거라고 했어요. | La inspectora me ha contado las nubes. Les he dicho que era para un concurso. | 督察把我的雲都數了一遍。我跟它們說是為了評獎。
