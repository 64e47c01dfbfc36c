<!DOCTYPE html>
<html lang="ko">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>퀼무어: 이용약관 및 개인정보 처리방침</title>
<link rel="stylesheet" href="site.css">
<main>
  <h1>퀼무어: 이용약관 및 개인정보 처리방침</h1>
  <p class="sample">이 페이지는 예시이며 법적 문서가 아닙니다. 게임을 출시하기 전에 교체하세요.</p>
  <p>서버에는 계정 번호, 캐릭터 이름, 진행 상황, 아이템과 우편, 마지막 접속 시각이 저장됩니다. 로그인 정보는 해시로만 보관합니다.</p>
  <p>기본 설정에서는 서버가 사용자의 컴퓨터에서 실행됩니다. 로그인, 광고, 오퍼는 모두 예시이며 통계는 데이터 폴더의 파일에 기록됩니다. 어떤 정보도 외부로 전송되지 않습니다.</p>
  <p>설정에서 계정을 삭제하면 서버의 기록도 삭제됩니다.</p>
</main>
</html>
