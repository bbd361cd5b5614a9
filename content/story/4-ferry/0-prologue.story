script pas key=PROLOGUE_AS group=PROLOGUE_AS download=c3

room 0 at=00:00 with=v late=x,s
title The mail ferry | 우편 연락선 | El ferri del correo | 郵船
[Bgm;v]
in you
v: Evening. This is the mail ferry. You'll be the passenger with the wet luggage. | 저녁이오. 여긴 우편 연락선이오. 짐이 젖은 승객이 당신이겠군. | Buenas noches. Este es el ferri del correo. Tú debes de ser quien trae el equipaje mojado. | 晚上好。這裡是郵船。你就是那位行李濕答答的乘客吧。
? It's a cloud. It followed me aboard. | 구름이에요. 배까지 따라왔어요. | Es una nube. Me ha seguido a bordo. | 那是一朵雲。它跟著我上船了。
  v: Half fare, then, if it stays off the seats. | 그럼 반값이오. 좌석에만 안 올라가면. | Media tarifa, entonces, si no se sube a los asientos. | 那就半票，只要它別上座位。
? I think I'm on the wrong boat. | 배를 잘못 탄 것 같아요. | Creo que me he equivocado de barco. | 我好像搭錯船了。
  v: Most are. It gets there all the same. | 대부분 그렇소. 그래도 도착은 하오. | Casi todos. Llega igual. | 大多數人都是。反正一樣會到。
end
v: Tolvek. We'll raise Nimbra about two hours after the turn of the tide. There's one other aboard. | 톨베크요. 물때가 바뀌고 두 시간쯤 뒤면 님브라가 보일 거요. 승객이 한 명 더 있소. | Tolvek. Avistaremos Nimbra unas dos horas después del cambio de marea. Hay otra persona a bordo. | 我是托維克。潮水轉向後大約兩小時，就能看見寧布拉。船上還有一位乘客。
in x
x: Sorel, Bureau of Standard Weather. I am travelling to inspect the Lost Weather Office. | 표준 날씨국의 소렐입니다. 날씨 분실물 센터를 감사하러 가는 길입니다. | Sorel, de la Dirección del Tiempo Reglamentario. Viajo para inspeccionar la Oficina de Tiempo Perdido. | 標準天氣局，索蕾爾。我正要前往視察失物天氣招領處。
x: By "inspect" I mean "close". I find that it saves time to say so. | 여기서 '감사'란 '폐쇄'를 뜻합니다. 미리 말해 두는 편이 시간이 절약되더군요. | Por «inspeccionar» quiero decir «cerrar». He comprobado que decirlo ahorra tiempo. | 我說的「視察」，意思是「關閉」。我發現直說比較省時間。
u: ...kssh... Little Sound... one ferry, inbound... visibility good, outlook poor... \fm | ...치직... 작은 해협... 연락선 한 척, 입항 중... 시정 양호, 전망 불량... \fm | ...kssh... Estrecho Chico... un ferri, entrando... visibilidad buena, perspectivas malas... \fm | ……沙沙……小海峽……一艘渡輪，正在入港……能見度良好，前景不佳…… \fm
x: Who was that? That frequency was discontinued. | 방금 누구였습니까? 그 주파수는 폐지되었습니다. | ¿Quién era ese? Esa frecuencia se suprimió. | 剛剛那是誰？那個頻率早已停用了。
v: Nobody told him. | 아무도 그 사람한테 말을 안 해 줬소. | Nadie se lo dijo a él. | 沒人告訴他。
in s
s: Inspector, the Regulations allow us eleven days and one independent observer. I nominate the passenger with the cloud. | 감사관님, 규정상 저희에게는 열하루의 기간과 독립 참관인 한 명이 허용됩니다. 구름을 데려온 승객을 추천합니다. | Inspectora, el Reglamento nos concede once días y una persona observadora independiente. Propongo a quien viaja con la nube. | 督察，規章給予我們十一天和一名獨立觀察員。我提名那位帶著雲的乘客。
? I'll do it. | 할게요. | Lo haré. | 我來當。 ++v
  v: Good. Tea's in the wheelhouse. | 좋소. 차는 조타실에 있소. | Bien. El té está en la timonera. | 很好。茶在駕駛艙。
? Who is the voice on the radio? | 무전기 속 목소리는 누구예요? | ¿De quién es la voz de la radio? | 無線電裡的聲音是誰？ ++u
  u: ...kssh... somebody asked... \fm | ...치직... 누군가 물어봤습니다... \fm | ...kssh... alguien ha preguntado... \fm | ……沙沙……有人問了…… \fm
end
s: Welcome to Nimbra, {0}. Regards, Corvin. | 님브라에 오신 것을 환영합니다, {0} 님. 코르빈 드림. | Le doy la bienvenida a Nimbra, {0}. Atentamente, Corvin. | {0}，歡迎來到寧布拉。柯爾文敬上。
[MSG;pas_11_1_x]
[MSG;pas_11_2_g]
[MSG;pas_11_3_s]
[MSG;pas_11_4_j]
[MSG;pas_11_5_v]

texts as_text_message_mc_answered

text pas_11_1_x
x: Your cloud has dripped on my report. I mention it only for the record. Nothing has ever dripped on me before. | 귀하의 구름이 제 보고서에 물을 떨어뜨렸습니다. 기록을 위해 언급할 뿐입니다. 제게 무언가가 떨어진 건 처음입니다. | Su nube ha goteado sobre mi informe. Lo menciono solo para que conste. Nunca me había goteado nada encima. | 您的雲滴濕了我的報告。我提起只是為了留下紀錄。從來沒有東西滴到過我身上。

text pas_11_2_g
g: heard we're closing | 문 닫는다며 | dicen que cerramos | 聽說要關了
g: haven't told the fogs | 안개들한텐 아직 말 안 함 | no se lo he dicho a las nieblas | 還沒告訴霧們

text pas_11_3_s
s: Dear {0}, an observer's duties are to observe, and to accept buns. Regards, Corvin. | {0} 님께. 참관인의 임무는 참관하는 것, 그리고 빵을 받는 것입니다. 코르빈 드림. | A la atención de {0}: los deberes de quien observa son observar y aceptar bollos. Atentamente, Corvin. | {0}台鑒：觀察員的職責是觀察，以及收下麵包。柯爾文敬上。

text pas_11_4_j
j: are you the OBSERVER?? observe THIS!! (I did a loop. you missed it) | 네가 참관인이야?? 이거나 봐라!! (공중제비 돌았어. 못 봤지) | ¿¿tú eres quien OBSERVA?? ¡¡pues observa ESTO!! (he dado una vuelta. te la has perdido) | 你就是觀察員？？看這個！！（我翻了一圈。你沒看到）

text pas_11_5_v
v: You left a glove aboard. I'll keep it dry. No hurry. There's always another tide. | 배에 장갑 한 짝을 두고 갔소. 젖지 않게 두겠소. 서두를 것 없소. 물때는 늘 또 오니까. | Te dejaste un guante a bordo. Te lo guardo seco. Sin prisa. Siempre hay otra marea. | 你把一隻手套留在船上了。我會幫你保持乾燥。不急。潮水總會再來。
