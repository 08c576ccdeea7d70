<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>Hizkuntza-aldaketa berehala aplikatzen da aplikazio osoan.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>Egoerak kargatzen</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>Kargatzen…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>Giden kontsultak gehiegi iraun du.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>Kontsultak gehiegi iraun du.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>Kontsultak gehiegi iraun du. Saiatu berriro.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>Xehetasunen kontsultak gehiegi iraun du.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>Kontsulta ez dago erabilgarri konfigurazio honetan.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>Katalogoa kontsultatzen</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>Gida lokalki sortzeko aukera prestatzen ari gara.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>Saioa hasten…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>%1/%2 orria esportatzen…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>Gida ez dago erabilgarri testuinguru honetarako.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>Saioa hasten</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>Giden erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>Sarbide-erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>LER kodeen erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>Talde eta fluxuen erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>Eragiketen erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>Balidazio-erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>Gidaren xehetasunen erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>Baimendutako testuinguruen erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>Egoeren erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>Erantzuna ez dator bat espero zen kontratuarekin.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>Saioa ez da baliozkoa. Hasi saioa berriro.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>Saioaren balidazioak gehiegi iraun du.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Irekia</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Sartu demora</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Sistemarako sarbidea</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Sarbide erabilgarriak</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Hondakinen harrera eta haien bideratzea jarraitzen ditu.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Hondakinak jatorritik jarraitzen ditu eta haien kudeaketa prestatzen du.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Jarraitu erakundeari zuzendutako gidak.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Jarraitu garraioari lotutako gidak.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Jarraitu zure gidak eta kontsultatu birziklapenari buruzko informazioa.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Oraindik ez dago diagnostikorik erregistratuta.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Proba-ingurunea</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Aurrekoa</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Aurreko hilabetea</translation>
    </message>
    <message>
        <source>Mês seguinte</source>
        <translation>Hurrengo hilabetea</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Itxura</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Aplikatu iragazkiak</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Kudeaketa integratua laguntzen du baimendutako ordezkaritza eta testuinguruaren bidez.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Esleipenak</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Eguneratu</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Eguneratu gidak</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Noiz arte</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Kategoria</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Kontsultatu profil honekin lotutako gidak.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopiatu</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Kopiatu xehetasunak</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Azken saio-hasieraren edo azken kontsultaren datuak, laguntza teknikorako. Ez dute pasahitza barne hartzen.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Noiztik</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnostikoa</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>HTTP egoera</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>Egoerak</translation>
    </message>
    <message>
        <source>Estrutura</source>
        <translation>Egitura</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Urratsa</translation>
    </message>
    <message>
        <source>Exportar esta página</source>
        <translation>Esportatu orri hau</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Esportatu gidak</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Esportatu orri guztiak</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Esportatu…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Esportazioa bertan behera utzi da. Ez da fitxategirik gorde.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Esportazioa bertan behera utzi da: enpresa edo testuingurua aldatu da.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Esportazioa osatuta</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Itxi</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>CSV fitxategiak</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Fluxua</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Ordua</translation>
    </message>
    <message>
        <source>LER</source>
        <translation>LER</translation>
    </message>
    <message>
        <source>Licenças</source>
        <translation>Lizentziak</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Arrazoia</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>Ezin izan dira gidak esportatu</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>Ezin izan da fitxategia gorde</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>Ezin izan da testuinguru hau hautatu. Kargatu testuinguruak berriro.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Eskaera</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Bilaketa</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Zerbitzua</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Saioa</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Honi buruz</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Mota</translation>
    </message>
    <message>
        <source>Todos os estados</source>
        <translation>Egoera guztiak</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Itzuli</translation>
    </message>
    <message>
        <source>até</source>
        <translation>noiz arte</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Gehienez 200 karaktere. Bilaketa hutsa onartzen da.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Auditoria</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Ongi etorri. Arakatu panelaren aukerak.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>Bluetootha Android aplikazioan dago erabilgarri.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Utzi</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Kargatu baimendutako testuinguruak</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Kargatu egoerak</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Kargatu taldeak eta fluxuak</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Kargatu gidak</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Kargatu eragiketak</translation>
    </message>
    <message>
        <source>Central</source>
        <extracomment>Name of the fourth demonstration profile: the central office that coordinates waste management for several organizations (a dashboard title and a card title).</extracomment>
        <translation>Zentrala</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Argia</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Ezarpenak</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>Ezarpenak gorde dira.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Ezagutu profilak</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Ezagutu profilak</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Kontsultatu erakundeari zuzendutako gidak.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Kontsultatu ekoizpenarekin lotutako gidak.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Kontsultatu tratamendu-eragiketa erabilgarriak.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Kontsultatu tratamendu-eragiketak.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Kontsultatu gidetarako egoera erabilgarriak.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Kontsultatu taula finkoak edo hautatu baimendutako profil bat.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Kontsultatu taldeak eta fluxuak beren bilduma independenteetan.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Kontsultatu birziklatze-gidetan erabiltzen diren katalogoak.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Kontsultatu talde eta fluxu erabilgarriak.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Testuinguruak</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Testuinguru erabilgarriak</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Zuzenketak</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Sortu gida</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Kodea</translation>
    </message>
    <message>
        <source>Códigos LER</source>
        <translation>LER kodeak</translation>
    </message>
    <message>
        <source>Dados demonstrativos</source>
        <translation>Demo-datuak</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Proba-inguruneko datuak</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Egoeraren data</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Egoeraren tokiko data; ordu-eremua berretsi gabe. Sakatu gida bat xehetasunak ikusteko.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Jasotako tokiko datak; ordu-eremua berretsi gabe.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>noiztik</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Ordezkaritzak</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Deskribapena</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Eragiketaren deskribapena</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Taldearen deskribapena</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Hartzailea</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Tokiko xehetasuna, irakurtzeko soilik. APAri kontsultatu gabe.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Gidaren xehetasunak</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>Prestatzen</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Inprimagailuaren helbidea</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Sartu</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Aukeratu enpresa jarraitzeko</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Aukeratu garraiolariaren barneko funtzioa</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Iluna</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Orri hau ez dago erabilgarri prototipoan.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Eremu hau hurrengo faseetarako prestatuta dago.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Establezimendua</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Establezimenduak</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Egoera</translation>
    </message>
    <message>
        <source>Estado local</source>
        <translation>Tokiko egoera</translation>
    </message>
    <message>
        <source>Estados das guias</source>
        <translation>Giden egoerak</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Hau aplikazioaren hasierako prototipoa da. Ezagutu kudeaketa konektatu baten lau profilak, hondakinen jatorritik helmugaraino.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Arakatu lau profilen panelak demo-datuekin.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Iragazkiak</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Iragazki aktiboak</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>Garraioaren amaiera</translation>
    </message>
    <message>
        <source>Final</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Final: Sim&quot;): whether the state ends the guide&apos;s life cycle. Translate as an adjective for the state, followed by the value the program adds.</extracomment>
        <translation>Amaierakoa</translation>
    </message>
    <message>
        <source>Fluxos</source>
        <translation>Fluxuak</translation>
    </message>
    <message>
        <source>Funções internas do Transportador</source>
        <translation>Garraiolariaren barne-funtzioak</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Kudeatzailea</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Hondakinen kudeaketa integratua</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Taldea</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Taldeak</translation>
    </message>
    <message>
        <source>Grupos e fluxos</source>
        <translation>Taldeak eta fluxuak</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Taldeak eta fluxuak</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Gorde</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Gida</translation>
    </message>
    <message>
        <source>Guia local</source>
        <translation>Tokiko gida</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Gidak</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Tokiko gidak. Kontsultak ez du APA erabiltzen.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Zain dauden gidak</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Jasotako gidak</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identifikazioa</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Hizkuntza</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>Aplikazioaren hizkuntza</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Inprimagailua</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Idatzi inprimagailuaren helbidea.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Idatzi ataka baliozko bat.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Idatzi pasahitza.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Idatzi erabiltzailea.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Jarraipenean dauden elementuak</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Paperaren zabalera</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Gogoratu erabiltzailea</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Konexioa</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Garbitu amaiera-data</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Garbitu hasiera-data</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Garbitu iragazkiak</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Garbitu bilaketa</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Herria</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menua</translation>
    </message>
    <message>
        <source>Minhas guias</source>
        <translation>Nire gidak</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Erakutsi pasahitza</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Gidaria</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Gidariak</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>Ez da erregistrorik aurkitu.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Gida berria</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Ez</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Zehaztu gabe</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>Ez dago baimendutako testuingururik.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>Ez dago tokiko gidarik orri honetan.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>Ez dago baimendutako profilik.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>Ezin izan da egoeren kontsulta osatu.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>Ezin izan da kontsulta osatu.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>Ezin izan dira tokiko gidak kontsultatu.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>Ezin izan da katalogo hau kontsultatu.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>Ezin izan da gidaren tokiko xehetasuna kontsultatu.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>Ezin izan dira baimendutako testuinguruak kontsultatu.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>Ezin izan dira egoerak kontsultatu.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>Ezin izan da sarbide-zerbitzuarekin konektatu.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>Ezin izan dira ezarpenak gorde.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>Ezin izan da inprimatu. Egiaztatu inprimagailua eta baimenak.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>Ezin izan da saioa hasi. Egiaztatu idatzitako datuak.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>Ezin izan da sarbide-erantzuna interpretatu.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>Ezin izan da balidazio-erantzuna interpretatu.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>Ezin izan da jasotako XMLa interpretatu.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>Ezin izan da egoeren zerbitzuarekin konektatu.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>Ezin izan da balidazio-zerbitzuarekin konektatu.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>Ezin izan da zerbitzuarekin konektatu.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>Ezin izan da enpresaz aldatu.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>Ezin izan da enpresaz aldatu. Aurreko enpresa berrezarri da.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>Ezin izan da konexio segurua balidatu.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>Ezin izan da saioa balidatu. Hasi saioa berriro.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>Ez da eragiketarik aurkitu.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>Ez da erregistrorik aurkitu.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>Ez da erregistrorik aurkitu.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>Katalogoa ez dago erabilgarri konfigurazio honetan.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>Testuingurua ez dago baimenduta. Aukeratu berriro profila.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>Mapa hurrengo fase batean erakutsiko da.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>Sarbide-zerbitzuak ez du behar bezala erantzun.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>Egoeren zerbitzuak ez du behar bezala erantzun.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>Balidazio-zerbitzuak ez du behar bezala erantzun.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>Zerbitzuak ezin izan du sarbidea osatu.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>Zerbitzuak ezin izan du egoeren kontsulta prozesatu.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>Zerbitzuak ezin izan du giden kontsulta prozesatu.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>Zerbitzuak ezin izan du kontsulta prozesatu.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>Zerbitzuak ezin izan du gidaren xehetasuna prozesatu.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>Zerbitzuak ezin izan du saioa balidatu.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>Zerbitzuak ez du behar bezala erantzun.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Gorabeherak</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Ezkutatu pasahitza</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Eragiketa</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Eragiketak</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>{value}. aukera</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Panelaren aukerak</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Garraioa antolatzen du eta bilketa- eta entrega-eragiketak jarraitzen ditu.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Inprimatzeko eskaera bidali da.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Zain daudenak</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Baimendutako profilak</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Bilatu</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Bilatu hondakinen sailkapena.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Ataka</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Ekoizlea</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototipoa</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Hurrengoa</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Hurrengo zerbitzuak</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Orria</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Ez da orria aurkitu</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Kantitatea</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Sarea (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Adibide-erregistroak</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Orriko erregistroak</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Igorlea</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Hondakina</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Hautatu enpresa</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Hautatu gida bat Hartzailearen zerrenda baliozkotik.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Hautatu gida bat Ekoizlearen zerrenda baliozkotik.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Hautatu gida bat Garraiolaria — Kudeatzailea zerrenda baliozkotik.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Ez dago iragazkirik aplikatuta</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Pasahitza</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Uneko zerbitzua</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Bai</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Sistema / navegador</source>
        <translation>Sistema / nabigatzailea</translation>
    </message>
    <message>
        <source>Só existe uma empresa disponível neste acesso.</source>
        <translation>Sarbide honetan enpresa bakarra dago erabilgarri.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Taula finkoak</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Gaia</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Saiatu berriro</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Probatu inprimatzea</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Sakatu {value} kontsulta hasteko.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Sakatu botoia kontsulta hasteko.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Guztira</translation>
    </message>
    <message>
        <source>Transportador</source>
        <translation>Garraiolaria</translation>
    </message>
    <message>
        <source>Transportador — Gestor</source>
        <translation>Garraiolaria — Kudeatzailea</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Garraiolaria — Gidaria</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Garraioa</translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation>Garraioak</translation>
    </message>
    <message>
        <source>Trocar empresa</source>
        <translation>Aldatu enpresa</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Aldatu profila</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Aplikazio bat, lau profil</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Erabiltzailea</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>Ikusi xehetasunak</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>Ikusi gidak</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>{value} bertsioa</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Ibilgailuak</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Ikuspegi orokorra</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Itzuli hasierara</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Itzuli saio-hasierara</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Itzuli panelera</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>Geroago alda dezakezu profila.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>gidak.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>Berriro hasi behar duzu saioa katalogo hau kontsultatzeko.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>Berriro hasi behar duzu saioa egoerak kontsultatzeko.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>Berriro hasi behar duzu saioa.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>Hartzaile-testuinguru baliozko bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>Ekoizle-testuinguru baliozko bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>Garraiolaria — Kudeatzailea motako testuinguru baliozko bat hautatu behar duzu.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>Gida ez dago adierazitako orrian</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>Inprimagailuak ez du tiketa jaso aurreikusitako denboran.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>Inprimagailuak ez du proba-tiketa jaso aurreikusitako denboran.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Soberako argumentua</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Konfiantzazkotzat jo beharreko autoritate gehigarri baten ziurtagiria (PEM).</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Komando ezezaguna</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Komandoak</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Konfigurazio baliogabea: VTA_API_URL HTTPS URL baliozkoa izan behar da.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Erabili beharreko baimendutako testuingurua, bere sekuentziaren bidez adierazita.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Testuingurua ez dago erabilgarri</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Enpresaren baimendutako testuinguruak.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>LER kodeak, bilaketarekin eta orri-hautaketarekin.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Zerrendako adierazitako orrian dagoen gida baten xehetasuna.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>Hutsegitea gertatuz gero, idatzi diagnostiko-kodea ere.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Erabili beharreko enpresa, sarbideak bat baino gehiago eskaintzen dituenean.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Enpresa ez dago baimenduta.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Enpresa ez dago erabilgarri sarbide honetan</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Sarbide honetan erabilgarri dauden enpresak.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>Zerbitzuaren HTTPS helbidea; lehenespenez, konpilazioan ezarritakoa.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Saio-hasiera ukatu da edo konfigurazioa ez dago erabilgarri.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Aukeratu enpresa --company aukerarekin</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Aukeratu testuingurua --context edo --profile aukerarekin</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Irteera-egoera</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Giden egoerak.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Parametro honek ez du baliorik onartzen</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Sare-hutsegitea: denbora-muga, konexioa edo ziurtagiria.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Parametroaren balioa falta da</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Irteera-formatua: table, json edo csv (table terminalean, json gainerako kasuetan).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Formatu ezezaguna</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Hondakin-taldeak eta -fluxuak.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Testuinguruko gidak: orri bat (lehenespenez, 1.a) edo guztiak.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Gidaren identifikatzaile baliogabea</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Mezuen hizkuntza; lehenespenez, ezarpenetan gordetako hizkuntza.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Hizkuntza ezezaguna</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Hizkuntzak</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Idatzi gidaren identifikatzailea.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Adierazi komando bat. Erabili --help komandoak ikusteko.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Irakurri pasahitza sarrera estandarreko lehen lerrotik; aukera hau gabe, pasahitza terminalean eskatzen da, oihartzunik gabe.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Erakutsi laguntza hau.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>Ez dago testuinguru baliozkorik kontsulta honetarako.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>Ezin izan da gailu hau identifikatu sarbiderako.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Orri-zenbaki baliogabea</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>Sarbideak gehiegi iraun du. Saiatu berriro.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>Demo modua ez dago erabilgarri release bertsio honetan.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Tratamendu-eragiketak.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Aukera orokorrak</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Beste hutsegite bat.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Parametro ezezaguna</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Komando honek onartzen ez duen parametroa</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Parametro errepikatua</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Profil ezezaguna</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Bilaketa baliogabea: gehienez 200 karaktere, orria 1 eta 1.000.000 artean eta tamaina 1 eta 200 artean.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Profilaren onartutako lehen testuingurua: producer, transporter edo recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Erantzuna baztertu da: kontratua, XMLa, SOAP hutsegitea edo HTTP egoera.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Hautatu Sarea edo Bluetooth plataforma honetan inprimatzeko.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Hautatu Bluetooth inprimagailu bat.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Testuinguru-sekuentzia baliogabea</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Saioa amaitu da edo ez dago testuinguru baliozkorik.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Arrakasta.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Inprimatze-proba gordetako ezarpenekin.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Enpresa-aldaketa abian da.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Erabili --context edo --profile, ez biak.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Erabili --page edo --all, ez biak.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Saioa hasteko erabiltzailea.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Erabilera</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Erabilera okerra, iragazki baliogabeak eta orritik kanpoko gida barne.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Egiaztatu egoera eta datak: gutxienez 1753; hasiera-data ezin da amaiera-data baino geroagokoa izan, eta amaiera-data 31/12/9999 baino lehenagokoa izan behar da.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>Ez dago terminalik pasahitza eskatzeko. Erabili --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Inprimatu…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Gorde PDFa…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Inprimatu tiketa</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>Tiketak sareko inprimagailu bat (IP) behar du ezarpenetan.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Inprimatze-data</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Enpresa</translation>
    </message>
    <message>
        <source>Contexto</source>
        <translation>Testuingurua</translation>
    </message>
    <message>
        <source>Ficheiros PDF</source>
        <translation>PDF fitxategiak</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Gorde gida PDF gisa</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDFa gordeta</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Inprimatu gida</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Erakutsi bertsioa.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Marrazteko leiho-sistema: xcb, wayland edo offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>xcb plataformarekin erabili beharreko X pantaila.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Aukerak</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>Qt-ren gainerako aukerak onartzen dira.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>Ez dago leihoa irekitzeko pantailarik: ez du leiho-sistemarik erantzun.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint ez da HTTPS helbide kanoniko bat</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Hondakin-gidak</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Hondakinen garraioko gida elektronikoak eta haien katalogoak kontsultatu</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>gidak;hondakinak;garraioa;katalogoak;LER;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Hondakinen gida elektronikoak kontsultatu</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>Ventorarekin, enpresa bateko langileek enpresaren hondakinen garraioko gida elektronikoak eta gida horiek erabiltzen dituzten katalogoak kontsulta ditzakete, enpresaren web-zerbitzuaren bidez.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Aukeratutako profilaren gidak zerrendatzen ditu, egoeraren eta dataren arabera iragazita, orriz orri</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Gida baten xehetasuna erakusten du, inprimatzeko, PDFan gordetzeko edo tiket-inprimagailu batera tiket gisa bidaltzeko</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Gidak CSVra esportatzen ditu, kalkulu-orri baterako</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Katalogoak kontsultatzen ditu: egoerak, LER kodeak, eragiketak, taldeak eta fluxuak</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Azken sarbidearen edo kontsultaren diagnostikoa erakusten du, laguntza-zerbitzurako</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>11 hizkuntza hitz egiten ditu, eta teklatuarekin edo pantaila-irakurgailu batekin soilik erabil daiteke</translation>
        <source>A ligar à impressora…</source>
        <translation>Inprimagailura konektatzen…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Inprimaketa bertan behera utzi da.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>Enpresa ez dago aktibo. Aukeratu beste enpresa bat menuan.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Aurreko edo hurrengo orria: Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Orriko gidak</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Gidak taula batean erakutsi</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Zenbakia</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Erakutsitako orriko gidak ordenatzen ditu.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Taula</translation>
    </message>
</context>
</TS>
