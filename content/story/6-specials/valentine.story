script vdhae key=TORVANE_VALENTINE group=TORVANE_VALENTINE download=valentine

room 0 at=18:00 with=h
title A forecast for one | 한 사람을 위한 예보 | Un pronóstico para una persona | 只給一個人的預報
[Bgm;h]
h: I have prepared a special bulletin, my barometer. It has an audience of one. | 특별 방송을 준비했단다, 나의 기압계야. 청중은 단 한 명이지. | He preparado un boletín especial, barómetro mío. Es para un público de una sola persona. | 我準備了一則特別報導，我的氣壓計。聽眾只有一位。
? Should I bring an umbrella? | 우산 가져갈까요? | ¿Llevo paraguas? | 要帶傘嗎？
  h: Bring a handkerchief. | 손수건을 가져오렴. | Trae un pañuelo. | 帶條手帕吧。
? I'm on the stairs already. | 벌써 계단이에요. | Ya estoy en la escalera. | 我已經在樓梯上了。
  h: Slow down! I am not lit. | 천천히 오렴! 아직 조명이 안 켜졌어. | ¡Más despacio! Aún no me han iluminado. | 慢一點！我的燈光還沒打好。
end
novel
[Bg;vd_sky]
h: \std\h\1\1\m This evening: cold, dull, and nobody the least bit fond of you. | \std\h\1\1\m 오늘 저녁: 춥고, 흐리고, 너를 조금이라도 좋아하는 사람은 아무도 없음. | \std\h\1\1\m Esta noche: frío, gris, y nadie que te tenga el menor cariño. | \std\h\1\1\m 今晚：寒冷，陰沉，沒有任何人對你有一絲好感。
> Torvane's forecasts are always wrong. She waits, rather pink, for you to work it out. | 토르베인의 예보는 늘 틀린다. 그녀는 얼굴이 조금 붉어진 채, 당신이 알아차리기를 기다린다. | Los pronósticos de Torvane siempre fallan. Ella espera, algo sonrosada, a que lo descifres. | 托爾雯的預報永遠是錯的。她臉頰微紅，等著你自己想通。
h: \exp\h\0\6 The outlook is the same for years and years. | \exp\h\0\6 앞으로 몇 년이고 같은 전망이란다. | \exp\h\0\6 El pronóstico es el mismo para años y años. | \exp\h\0\6 往後好多好多年，展望都一樣。
end

script vdgae key=DRAV_VALENTINE group=DRAV_VALENTINE download=valentine

room 0 at=23:00 with=g
title A very small jar | 아주 작은 병 | Un frasco muy pequeño | 很小很小的罐子
[Bgm;g]
g: found something of yours | 네 거 찾았음 | he encontrado algo tuyo | 找到你的東西
? I haven't lost anything. | 저 아무것도 안 잃어버렸는데요. | No he perdido nada. | 我沒弄丟東西啊。
  g: you didnt notice | 모르고 있었을 뿐 | no te diste cuenta | 你沒發現而已
? I'll come down. | 내려갈게요. | Bajo. | 我下去。
  g: ninth step | 아홉 번째 계단 | noveno escalón | 第九階
end
novel
[Bg;fog_cellar]
> It is the smallest jar in the cellar. There is hardly anything in it. | 지하실에서 가장 작은 병이다. 안에는 거의 아무것도 없다. | Es el tarro más pequeño del sótano. Apenas hay nada dentro. | 那是地窖裡最小的罐子。裡面幾乎什麼都沒有。
g: \std\g\0\0\m your breath. first cold morning | \std\g\0\0\m 네 입김. 처음 추웠던 아침 | \std\g\0\0\m tu aliento. la primera mañana fría | \std\g\0\0\m 你的呼氣。第一個冷的早晨
g: you laughed at something | 뭔가 보고 웃었지 | te reíste de algo | 你那時在笑什麼
g: \exp\g\0\6 not giving it back. just showing you | \exp\g\0\6 안 돌려줄 거야. 보여 주기만 하는 거 | \exp\g\0\6 no te lo devuelvo. solo te lo enseño | \exp\g\0\6 不還你。只是給你看
end

script vdyae key=PELLARO_VALENTINE group=PELLARO_VALENTINE download=valentine

room 0 at=10:00 with=y
title Not a leek | 대파는 아니에요 | No es un puerro | 這不是韭蔥
[Bgm;y]
y: I've grown you something. It isn't a leek. I want you to be prepared. | 뭘 좀 키웠어요. 대파는 아니에요. 마음의 준비를 해 줬으면 해서요. | Te he cultivado algo. No es un puerro. Te aviso para que no te pille por sorpresa. | 我為你種了樣東西。不是韭蔥。先讓你有個心理準備。
? I'd have loved a leek. | 대파였어도 좋았을 텐데. | Me habría encantado un puerro. | 韭蔥我也會很喜歡的。
  y: Oh, good. There's one as well. | 아, 다행이다. 대파도 있어요. | Ay, qué bien. También hay uno. | 啊，太好了。也有一根。
? I'm sitting down. | 앉아 있어요. | Ya me he sentado. | 我坐好了。
  y: Could you stand up again and come here? | 다시 일어나서 이리 와 줄래요? | ¿Puedes levantarte otra vez y venir aquí? | 你可以再站起來，到這裡來嗎？
end
novel
[Bg;greenhouse]
y: \std\y\0\5\m It's a rose. I've had Mizzle on it since November. | \std\y\0\5\m 장미예요. 11월부터 미즐한테 물 주기를 맡겼어요. | \std\y\0\5\m Es una rosa. Mizzle la ha estado regando desde noviembre. | \std\y\0\5\m 是一朵玫瑰。從十一月起我就讓濛濛負責澆它。
> It is small and lopsided, and it smells very faintly of onion. | 작고 조금 삐뚤어졌고, 아주 희미하게 양파 냄새가 난다. | Es pequeña y torcida, y huele muy levemente a cebolla. | 它小小的、歪歪的，還隱約有股洋蔥味。
y: \exp\y\0\6 It grew up among them, you see. I think it's turned out all right. I think I have, lately. | \exp\y\0\6 대파들 사이에서 자랐거든요. 그래도 제법 잘 자란 것 같아요. 요즘은 저도 그런 것 같고요. | \exp\y\0\6 Creció entre ellos, ¿ves? Creo que ha salido bien. Creo que yo también, últimamente. | \exp\y\0\6 它是在韭蔥堆裡長大的，你看。我覺得它長得還不錯。我最近好像也是。
end

script vdjae key=MIRELKA_VALENTINE group=MIRELKA_VALENTINE download=valentine

room 0 at=15:00 with=j
title Skywriting | 하늘에 쓴 글씨 | Letras en el cielo | 寫在天上的字
[Bgm;j]
j: LOOK UP!! No wait. NOW!! | 위 봐!! 아니 잠깐. 지금!! | ¡¡MIRA ARRIBA!! No, espera. ¡¡AHORA!! | 往上看！！不對，等等。現在！！
? It says "I LOV". | "사랑ㅎ"이라고 써 있네요. | Pone «TE QUI». | 上面寫著「我愛」。
  j: I RAN OUT OF CLOUD | 구름이 떨어졌어!!! | ME HE QUEDADO SIN NUBE | 雲用完了！！！
? Did you check the fuel? | 연료는 확인했어요? | ¿Has mirado el combustible? | 妳檢查燃料了嗎？
  j: this is NOT the moment!! also no | 지금 그럴 때가 아니잖아!! 그리고 안 했어 | ¡¡NO es el momento!! y no | 現在不是問這個的時候！！還有，沒有
end
novel
[Bg;vd_sky]
> She comes down in the hedge, and arrives with a good deal of it. | 그녀는 산울타리에 착지하고, 울타리를 잔뜩 몸에 붙인 채 나타난다. | Aterriza en el seto y llega con buena parte de él encima. | 她降落在樹籬裡，帶著一大片樹籬一起出現。
j: \std\j\0\2\m There was more. It was going to go right across to the mainland. | \std\j\0\2\m 더 있었는데. 본토까지 쭉 이어질 예정이었어. | \std\j\0\2\m Había más. Iba a llegar hasta el continente. | \std\j\0\2\m 還有後面的。本來要一路寫到本土的。
j: \exp\j\0\6 I'll have to say the rest quietly. Come here. Closer. I've never done quietly. | \exp\j\0\6 나머지는 작게 말해야겠다. 이리 와. 더 가까이. 작게 말하는 건 처음이야. | \exp\j\0\6 Tendré que decir el resto bajito. Ven. Más cerca. Nunca he hecho nada bajito. | \exp\j\0\6 剩下的我只好小聲說了。過來。再近一點。我從沒小聲過。
end

# Three bad hearts lead to the dark ending.
script vdsae key=CORVIN_VALENTINE group=CORVIN_VALENTINE download=valentine

room 0 at=17:00 with=s branches
title Form 14-F | 14-F호 서식 | El impreso 14-F | 第14-F號表格
[Bgm;s]
s: A form has turned up in your tray. It is of no importance. Regards, Corvin. | 보호자님 서류함에 서식이 하나 들어갔습니다. 중요한 건 아닙니다. 코르빈 드림. | Ha aparecido un impreso en su bandeja. No tiene importancia. Atentamente, Corvin. | 您的文件盤裡出現了一張表格。不重要。柯爾文敬上。
? "Declaration of Particular Regard"? I'll read every word. | "각별한 호의 신고서"요? 한 글자도 빼놓지 않고 읽을게요. | ¿«Declaración de Especial Estima»? La leeré palabra por palabra. | 「特別好感聲明書」？我會一字一句讀完。 +3s
  s: There is a second page. | 두 번째 장도 있습니다. | Hay una segunda página. | 還有第二頁。
? I'll file it with the rest. | 다른 서류랑 같이 철해 둘게요. | La archivaré con las demás. | 我會跟其他文件一起歸檔。 +3sb
  s: Quite right. That is the procedure. | 옳습니다. 그게 절차입니다. | Muy bien. Ese es el procedimiento. | 沒錯。這就是程序。
end
novel
[Bg;office]
s: \std\s\0\0\m I drafted it myself. There was no form for the purpose, which I thought an oversight. | \std\s\0\0\m 제가 직접 작성했습니다. 그런 용도의 서식이 없더군요. 누락이라고 생각했습니다. | \std\s\0\0\m Lo redacté yo mismo. No había impreso para ese fin, lo cual me pareció un descuido. | \std\s\0\0\m 這是我親自起草的。沒有這種用途的表格，我認為這是個疏漏。
[BRANCH;]
end

script vdsaew key=CORVIN_VALENTINE_WHITE download=valentine

room 0
story
[Bg;vd_sky]
> There are two boxes at the bottom, "Noted" and "Reciprocated". You borrow his pen. | 맨 아래에 "확인함"과 "상호 동의함" 두 칸이 있다. 당신은 그의 펜을 빌린다. | Al pie hay dos casillas: «Enterado» y «Correspondido». Le pides prestada la pluma. | 最下面有兩個格子：「已知悉」和「兩情相悅」。你跟他借了筆。
s: \std\s\0\6\m You have ticked it in ink. It cannot be amended now, you know. I shall see to that personally. | \std\s\0\6\m 잉크로 표시하셨군요. 이제 수정할 수 없습니다. 그건 제가 직접 책임지겠습니다. | \std\s\0\6\m Lo ha marcado con tinta. Ya no puede enmendarse, ¿sabe? Me encargaré de ello personalmente. | \std\s\0\6\m 您用墨水打勾了。現在不能修改了，您知道的。這點我會親自把關。

script vdsaed key=CORVIN_VALENTINE_DARK download=valentine

room 0
story
[Bg;lighthouse_night]
> The form goes into the cabinet, between Fog and Frost. He closes the drawer very gently. | 서식은 "안개"와 "서리" 사이, 서류장 속으로 들어간다. 그는 서랍을 아주 살며시 닫는다. | El impreso va al archivador, entre Niebla y Escarcha. Él cierra el cajón con mucha suavidad. | 表格被收進檔案櫃，夾在「霧」和「霜」之間。他非常輕地關上抽屜。
s: \std\s\0\2\m It is valid for seven years. I mention it only for completeness. | \std\s\0\2\m 유효 기간은 칠 년입니다. 빠짐없이 말씀드리는 것뿐입니다. | \std\s\0\2\m Tiene una validez de siete años. Lo menciono solo para que conste. | \std\s\0\2\m 有效期七年。我只是為求完整才提一下。
