# The answering machine. tables/AnsweringMachineTable.tsv says which message plays when.
calls up

call call_absent
m: The person you want is out in the weather. | 찾으시는 분은 날씨 속으로 외출 중입니다. | La persona a la que llama está a la intemperie. | 您要找的人正在外頭的天氣裡。
m: The pressure is steady. Please try again later. | 기압은 안정적입니다. 나중에 다시 걸어 주십시오. | La presión es estable. Inténtelo más tarde. | 氣壓穩定。請稍後再撥。

call torvane_rest
h: I am resting the instrument. Leave your admiration after the tone. | 목을 쉬는 중이란다. 삐 소리 후에 찬사를 남기렴. | Estoy descansando el instrumento. Deja tu admiración tras la señal. | 我正在養嗓子。請在嗶聲後留下你的讚美。

call torvane_work
h: I am consulting the heavens. I forecast that I shall ring you straight back. | 하늘과 상담 중이란다. 곧바로 다시 걸겠다고 예보하마. | Estoy consultando los cielos. Pronostico que te llamaré enseguida. | 我正在請教老天。我預報：馬上就會回你電話。

call torvane_work_off
h: The curtain is down for tonight, my barometer. | 오늘 밤은 막을 내렸단다, 나의 기압계야. | Por hoy ha caído el telón, barómetro mío. | 今晚已經落幕了，我的氣壓計。

call torvane_party
h: I am dressing for the party. Allow four hours. | 파티 옷을 입는 중이란다. 네 시간만 주렴. | Me estoy vistiendo para la fiesta. Calcula cuatro horas. | 我正在為派對更衣。請等四個小時。

call torvane_work_spf
h: Today I am forecasting correctly, as a joke. | 오늘은 장난삼아 예보를 맞히고 있단다. | Hoy acierto el pronóstico, de broma. | 今天我開個玩笑，預報全是準的。

call torvane_a_absent
h: I have gone to be overcome by the blossom. | 꽃에 감동하러 나갔단다. | He salido a desmayarme ante las flores. | 我去被春花感動了。

call drav_exercise
g: carrying jars. many stairs | 병 나르는 중. 계단 많음 | subiendo tarros. mucha escalera | 搬罐子。樓梯很多

call drav_sleep
g: asleep. obviously | 잠. 당연히 | durmiendo. obviamente | 在睡。當然

call drav_work
g: in the fog. can't find phone | 안개 속. 전화 못 찾음 | en la niebla. sin teléfono | 在霧裡。找不到電話

call drav_party
g: at party. behind curtain | 파티 중. 커튼 뒤 | de fiesta. tras la cortina | 在派對。窗簾後面

call drav_rest_spf
g: this is not drav | 드라브 아님 | no soy drav | 我不是德拉夫

call drav_a_absent
g: airing the fogs | 안개 바람 쐬는 중 | aireando las nieblas | 帶霧去透氣

call corvin_work
s: I am with a form. Kindly leave your message in block capitals. Regards, Corvin. | 서식과 면담 중입니다. 메시지는 정자로 남겨 주십시오. 코르빈 드림. | Estoy con un impreso. Deje su mensaje en mayúsculas. Atentamente, Corvin. | 我正在處理表格。請以正楷留言。柯爾文敬上。

call corvin_party
s: I am counting witnesses, and they will keep moving. Regards, Corvin. | 증인을 세는 중인데 자꾸들 움직이십니다. 코르빈 드림. | Estoy contando testigos, y no paran quietos. Atentamente, Corvin. | 我正在清點見證人，但他們一直動。柯爾文敬上。

call corvin_work_spf
s: The prank has been approved and will take place at three. Regards, Corvin. | 장난은 결재가 났으며 세 시에 시행됩니다. 코르빈 드림. | La broma ha sido aprobada y tendrá lugar a las tres. Atentamente, Corvin. | 惡作劇已核准，將於三點執行。柯爾文敬上。

call s_a_absent
s: I am spring-cleaning the letter M. Regards, Corvin. | 미음 칸 봄맞이 대청소 중입니다. 코르빈 드림. | Estoy haciendo limpieza de la letra M. Atentamente, Corvin. | 我正在替檔案櫃做春季大掃除。柯爾文敬上。

call pellaro_game
y: Sorry, I'm playing draughts with a draught. It keeps blowing the pieces. | 죄송해요, 외풍이랑 체커를 두는 중이에요. 자꾸 말을 날려요. | Perdón, juego a las damas con una corriente. Me vuela las fichas. | 抱歉，我在跟一陣穿堂風下棋。它老把棋子吹走。

call pellaro_school
y: Sorry, I'm teaching the young showers to queue. | 죄송해요, 어린 소나기들한테 줄 서는 법을 가르치고 있어요. | Perdón, estoy enseñando a los chubascos a hacer cola. | 抱歉，我在教小陣雨們排隊。

call pellaro_sleep
y: Sorry, I'm asleep. I hope that's all right. | 죄송해요, 자고 있어요. 그래도 괜찮겠죠? | Perdón, estoy dormido. Espero que no importe. | 抱歉，我在睡覺。希望你不介意。

call pellaro_party
y: Sorry, I'm apologising to the bunting. | 죄송해요, 장식 깃발한테 사과하는 중이에요. | Perdón, me estoy disculpando con los banderines. | 抱歉，我正在跟彩旗道歉。

call pellaro_sleep_spf
y: I'm not in, and I'm not sorry. April fool. I am. Sorry. | 지금 없고, 미안하지도 않아요. 만우절이에요. 미안해요. | No estoy, y no lo siento. Es broma. Sí lo siento. | 我不在，而且一點也不抱歉。愚人節快樂。其實很抱歉。

call pellaro_a_absent
y: Sorry, everything's coming up at once. | 죄송해요, 싹이 한꺼번에 올라와서요. | Perdón, está brotando todo a la vez. | 抱歉，所有東西都同時發芽了。

call mirelka_work
j: I'm UP!! Leave a message, or just shout!! | 나 하늘이야!! 메시지 남기든가 그냥 소리쳐!! | ¡¡Estoy ARRIBA!! ¡¡Deja un mensaje, o grita!! | 我在天上！！請留言，或直接大喊！！

call mirelka_work_off
j: I've landed!! I'll ring you when I find out WHERE!! | 착륙했어!! 어딘지 알아내면 전화할게!! | ¡¡He aterrizado!! ¡¡Te llamo cuando sepa DÓNDE!! | 我降落了！！搞清楚在哪裡就回你！！

call mirelka_party
j: I'm hanging lanterns!! From the OUTSIDE!! | 등불 다는 중!! 바깥쪽에서!! | ¡¡Estoy colgando farolillos!! ¡¡Por FUERA!! | 我在掛燈籠！！從外面掛！！

call mirelka_work_spf
j: i am having a quiet day indoors. HA!! GOT YOU!! | 오늘은 집에서 조용히 지냅니다. 하하!! 속았지!! | hoy me quedo tranquila en casa. ¡¡JA!! ¡¡PICASTE!! | 我今天要在家安靜度過。哈！！騙到你了！！

call mirelka_a_reject
j: Can't talk!! Being overtaken by a KITE!! | 통화 못 해!! 연한테 추월당하는 중!! | ¡¡No puedo hablar!! ¡¡Me adelanta una COMETA!! | 沒空！！我快被風箏超車了！！

call tolvek_absent
v: At sea. Back with the tide. | 바다에 있소. 물때 맞춰 돌아오리다. | En el mar. Vuelvo con la marea. | 出海了。漲潮就回來。

call tolvek_a_absent
v: Scraping the hull. It has been a long winter for both of us. | 배 밑을 긁는 중이오. 둘 다 긴 겨울이었소. | Rascando el casco. Ha sido un invierno largo para los dos. | 在刮船底。這個冬天對我倆都很長。

call tolvek_a_absent2
v: Gone to look at the swallows come in. | 제비 들어오는 걸 보러 갔소. | He ido a ver llegar las golondrinas. | 去看燕子回來了。

call sorel_work
x: I am inspecting. Messages over nine seconds will be inspected too. | 감사 중입니다. 9초를 넘는 메시지도 감사 대상입니다. | Estoy inspeccionando. Los mensajes de más de nueve segundos también se inspeccionarán. | 我正在視察。超過九秒的留言也將受到視察。

call ivrel_party
m: This subscriber has gone to the party, and has left the telephone on a wall. | 가입자께서 전화기를 담 위에 두고 파티에 가셨습니다. | La persona abonada se ha ido a la fiesta y ha dejado el teléfono en una tapia. | 該用戶去參加派對了，電話留在牆頭上。

call ivrel_a_work
a: I've got glue on both hands. You were going to say you'd try later. | 두 손에 풀이 묻었어요. 나중에 다시 걸겠다고 하려던 참이죠. | Tengo pegamento en las dos manos. Ibas a decir que llamarías luego. | 我兩手都是漿糊。你正想說晚點再打，對吧。

call ivrel_a_absent
a: I'm at the other end of a string. | 연줄 반대쪽 끝에 있어요. | Estoy al otro extremo de un hilo. | 我在風箏線的另一頭。
