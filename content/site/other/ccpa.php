<!DOCTYPE html>
<html lang="ko">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>퀼무어: 개인정보 판매 거부</title>
<link rel="stylesheet" href="site.css">
<main>
  <h1>퀼무어: 개인정보 판매 거부</h1>
  <p class="sample">이 페이지는 예시이며 법적 문서가 아닙니다. 게임을 출시하기 전에 교체하세요.</p>
  <p>이 게임은 개인정보를 판매하거나 공유하지 않으므로 따로 거부할 것이 없습니다. 맞춤형 광고는 설정의 개인정보 탭에서 끌 수 있습니다.</p>
</main>
</html>
