<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>Die Sprachänderung gilt sofort in der gesamten Anwendung.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>Status werden geladen</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>Wird geladen…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>Die Abfrage der Begleitscheine hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>Die Abfrage hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>Die Abfrage hat zu lange gedauert. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>Die Abfrage der Details hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>Die Abfrage ist in dieser Konfiguration nicht verfügbar.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>Katalog wird abgefragt</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>Das lokale Erstellen von Begleitscheinen ist in Vorbereitung.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>Anmeldung läuft…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>Seite %1 von %2 wird exportiert…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>Der Begleitschein ist für diesen Kontext nicht verfügbar.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>Anmeldung läuft</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>Die Antwort zu den Begleitscheinen entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>Die Anmeldeantwort entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>Die Antwort zu den Abfallschlüsseln entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>Die Antwort zu Gruppen und Stoffströmen entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>Die Verfahrensantwort entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>Die Validierungsantwort entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>Die Antwort zu den Begleitscheindetails entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>Die Antwort zu den berechtigten Kontexten entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>Die Statusantwort entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>Die Antwort entspricht nicht dem erwarteten Vertrag.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>Die Sitzung ist nicht mehr gültig. Bitte erneut anmelden.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>Die Validierung der Sitzung hat zu lange gedauert.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Offen</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Demo öffnen</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Systemanmeldung</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Verfügbare Zugänge</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Verfolgt die Annahme der Abfälle und ihren weiteren Verbleib.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Verfolgt die Abfälle ab ihrer Entstehung und bereitet ihre Entsorgung vor.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Begleitscheine verfolgen, die an die Einrichtung gerichtet sind.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Begleitscheine zum Transport verfolgen.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Eigene Begleitscheine verfolgen und Recycling-Informationen einsehen.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Es wurde noch keine Diagnose aufgezeichnet.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Testumgebung</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Vorherige</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Mês seguinte</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Filter anwenden</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Unterstützt die integrierte Abfallwirtschaft über berechtigte Delegation und berechtigten Kontext.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Zuweisungen</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Begleitscheine aktualisieren</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Begleitscheine dieses Profils einsehen.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Details kopieren</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Angaben zur letzten Anmeldung oder Abfrage, für den Support. Das Passwort ist nicht enthalten.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>HTTP-Status</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Estrutura</source>
        <translation>Struktur</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Exportar esta página</source>
        <translation>Diese Seite exportieren</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Begleitscheine exportieren</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Alle Seiten exportieren</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Export abgebrochen. Es wurde keine Datei gespeichert.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Export abgebrochen: Das Unternehmen oder der Kontext hat sich geändert.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>CSV-Dateien</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Stoffstrom</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>LER</source>
        <translation>Abfallschlüssel</translation>
    </message>
    <message>
        <source>Licenças</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>Die Begleitscheine konnten nicht exportiert werden</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>Die Datei konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>Dieser Kontext konnte nicht ausgewählt werden. Laden Sie die Kontexte erneut.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Anfrage</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Sitzung</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Todos os estados</source>
        <translation>Alle Status</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>até</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Bis zu 200 Zeichen. Leere Suche erlaubt.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Willkommen. Entdecken Sie die Optionen des Dashboards.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>Bluetooth ist in der Android-App verfügbar.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Berechtigte Kontexte laden</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Status laden</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Gruppen und Stoffströme laden</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Begleitscheine laden</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Verfahren laden</translation>
    </message>
    <message>
        <source>Central</source>
        <extracomment>Name of the fourth demonstration profile: the central office that coordinates waste management for several organizations (a dashboard title and a card title).</extracomment>
        <translation>Zentrale</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>Einstellungen gespeichert.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Profile entdecken</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Die Profile kennenlernen</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Begleitscheine einsehen, die an die Einrichtung gerichtet sind.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Begleitscheine zur Abfallerzeugung einsehen.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Verfügbare Behandlungsverfahren einsehen.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Behandlungsverfahren einsehen.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Verfügbare Status für Begleitscheine einsehen.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Stammtabellen einsehen oder ein berechtigtes Profil auswählen.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Gruppen und Stoffströme in ihren getrennten Sammlungen einsehen.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Kataloge einsehen, die in den Begleitscheinen für das Recycling verwendet werden.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Verfügbare Gruppen und Stoffströme einsehen.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Kontexte</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Verfügbare Kontexte</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Korrekturen</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Begleitschein erstellen</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Códigos LER</source>
        <translation>Abfallschlüssel (AVV)</translation>
    </message>
    <message>
        <source>Dados demonstrativos</source>
        <translation>Beispieldaten</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Daten der Testumgebung</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Statusdatum</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Lokales Statusdatum, Zeitzone nicht bestätigt. Für Details auf einen Begleitschein tippen.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Lokale Datumsangaben wie empfangen, Zeitzone nicht bestätigt.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>von</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Niederlassungen</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Beschreibung des Verfahrens</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Beschreibung der Gruppe</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Lokale Details, nur lesbar. Ohne Abfrage bei der APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Begleitscheindetails</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>In Vorbereitung</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Druckeradresse</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Unternehmen auswählen, um fortzufahren</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Funktion beim Beförderer auswählen</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Diese Seite ist im Prototyp nicht verfügbar.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Dieser Bereich ist für die nächsten Schritte vorbereitet.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Betriebsstätte</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Betriebsstätten</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Estado local</source>
        <translation>Lokaler Status</translation>
    </message>
    <message>
        <source>Estados das guias</source>
        <translation>Status der Begleitscheine</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Dies ist der erste Prototyp der App. Lernen Sie die vier Profile einer vernetzten Abfallwirtschaft kennen – von der Entstehung bis zum Verbleib der Abfälle.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Entdecken Sie die Dashboards der vier Profile mit Beispieldaten.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Aktive Filter</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>Transportende</translation>
    </message>
    <message>
        <source>Final</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Final: Sim&quot;): whether the state ends the guide&apos;s life cycle. Translate as an adjective for the state, followed by the value the program adds.</extracomment>
        <translation>Endstatus</translation>
    </message>
    <message>
        <source>Fluxos</source>
        <translation>Stoffströme</translation>
    </message>
    <message>
        <source>Funções internas do Transportador</source>
        <translation>Interne Funktionen beim Beförderer</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Disponent</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Integrierte Abfallwirtschaft</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Grupos e fluxos</source>
        <translation>Gruppen und Stoffströme</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Gruppen und Stoffströme</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Begleitschein</translation>
    </message>
    <message>
        <source>Guia local</source>
        <translation>Lokaler Begleitschein</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Begleitscheine</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Lokale Begleitscheine. Die Abfrage nutzt die APA nicht.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Offene Begleitscheine</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Eingegangene Begleitscheine</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>Sprache der Anwendung</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Bitte die Druckeradresse eingeben.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Bitte einen gültigen Port eingeben.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Bitte das Passwort eingeben.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Bitte den Benutzernamen eingeben.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Verfolgte Vorgänge</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Papierbreite</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Benutzernamen merken</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Verbindung</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Enddatum löschen</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Startdatum löschen</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Filter zurücksetzen</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Minhas guias</source>
        <translation>Meine Begleitscheine</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Passwort anzeigen</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Fahrer</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>Keine Einträge gefunden.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Neuer Begleitschein</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Nicht festgelegt</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>Es gibt keine berechtigten Kontexte.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>Auf dieser Seite gibt es keine lokalen Begleitscheine.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>Es gibt keine berechtigten Profile.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>Die Statusabfrage konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>Die Abfrage konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>Die lokalen Begleitscheine konnten nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>Dieser Katalog konnte nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>Die lokalen Details des Begleitscheins konnten nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>Die berechtigten Kontexte konnten nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>Die Status konnten nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>Keine Verbindung zum Anmeldedienst möglich.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>Drucken nicht möglich. Bitte Drucker und Berechtigungen prüfen.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>Anmeldung nicht möglich. Bitte die eingegebenen Daten prüfen.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>Die Anmeldeantwort konnte nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>Die Validierungsantwort konnte nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>Das empfangene XML konnte nicht ausgewertet werden.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>Keine Verbindung zum Statusdienst möglich.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>Keine Verbindung zum Validierungsdienst möglich.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>Keine Verbindung zum Dienst möglich.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>Unternehmenswechsel nicht möglich.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>Unternehmenswechsel nicht möglich. Das vorherige Unternehmen wurde wiederhergestellt.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>Die sichere Verbindung konnte nicht überprüft werden.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>Die Sitzung konnte nicht validiert werden. Bitte erneut anmelden.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>Keine Verfahren gefunden.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>Keine Einträge gefunden.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>Keine Einträge gefunden.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>Der Katalog ist in dieser Konfiguration nicht verfügbar.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>Der Kontext ist nicht berechtigt. Bitte das Profil erneut auswählen.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>Die Karte wird in einer späteren Phase angezeigt.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>Der Anmeldedienst hat nicht erfolgreich geantwortet.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>Der Statusdienst hat nicht erfolgreich geantwortet.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>Der Validierungsdienst hat nicht erfolgreich geantwortet.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>Der Dienst konnte die Anmeldung nicht abschließen.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>Der Dienst konnte die Statusabfrage nicht verarbeiten.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>Der Dienst konnte die Abfrage der Begleitscheine nicht verarbeiten.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>Der Dienst konnte die Abfrage nicht verarbeiten.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>Der Dienst konnte die Begleitscheindetails nicht verarbeiten.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>Der Dienst konnte die Sitzung nicht validieren.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>Der Dienst hat nicht erfolgreich geantwortet.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Vorfälle</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Passwort verbergen</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Verfahren</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Option {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Dashboard-Optionen</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organisiert den Transport und verfolgt Abholung und Anlieferung.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Druckauftrag gesendet.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Offene Punkte</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Berechtigte Profile</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Abfalleinstufung durchsuchen.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Erzeuger</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototyp</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Nächste Aufträge</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Seite nicht gefunden</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Netzwerk (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Beispieldatensätze</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Einträge pro Seite</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Abfall</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Unternehmen auswählen</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Bitte einen Begleitschein aus der gültigen Liste des Empfängers auswählen.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Bitte einen Begleitschein aus der gültigen Liste des Erzeugers auswählen.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Bitte einen Begleitschein aus der gültigen Liste von Beförderer — Disponent auswählen.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Keine Filter aktiv</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Aktueller Auftrag</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Sistema / navegador</source>
        <translation>System / Browser</translation>
    </message>
    <message>
        <source>Só existe uma empresa disponível neste acesso.</source>
        <translation>Mit diesem Zugang ist nur ein Unternehmen verfügbar.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Stammtabellen</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Testdruck</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Zum Starten der Abfrage auf {value} tippen.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Zum Starten der Abfrage auf die Schaltfläche tippen.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Transportador</source>
        <translation>Beförderer</translation>
    </message>
    <message>
        <source>Transportador — Gestor</source>
        <translation>Beförderer — Disponent</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Beförderer — Fahrer</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Trocar empresa</source>
        <translation>Unternehmen wechseln</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Profil wechseln</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Eine App, vier Profile</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>Details anzeigen</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>Begleitscheine anzeigen</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>Version {value}</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Zurück zum Start</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Zurück zum Dashboard</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>Sie können das Profil später wechseln.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>begleitscheine.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>Zum Abfragen dieses Katalogs ist eine erneute Anmeldung erforderlich.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>Zum Abfragen der Status ist eine erneute Anmeldung erforderlich.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>Eine erneute Anmeldung ist erforderlich.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>Bitte einen gültigen Kontext „Empfänger“ auswählen.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>Bitte einen gültigen Kontext „Erzeuger“ auswählen.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>Bitte einen gültigen Kontext „Beförderer — Disponent“ auswählen.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>Der Begleitschein ist nicht auf der angegebenen Seite</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>Der Drucker hat den Beleg nicht in der vorgesehenen Zeit erhalten.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>Der Drucker hat den Testbeleg nicht in der vorgesehenen Zeit erhalten.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Überzähliges Argument</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Zertifikat (PEM) einer zusätzlichen Zertifizierungsstelle, der vertraut werden soll.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Unbekannter Befehl</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Ungültige Konfiguration: VTA_API_URL muss eine gültige HTTPS-URL sein.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Zu verwendender berechtigter Kontext, angegeben über seine Sequenznummer.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Kontext nicht verfügbar</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Berechtigte Kontexte des Unternehmens.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>Abfallschlüssel (AVV/LER) mit Suche und Seitenauswahl.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Details eines Begleitscheins auf der angegebenen Seite der Liste.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>Bei einem Fehler zusätzlich den Diagnosecode ausgeben.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Zu verwendendes Unternehmen, wenn der Zugang mehrere anbietet.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Unternehmen nicht berechtigt.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Unternehmen mit diesem Zugang nicht verfügbar</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Mit diesem Zugang verfügbare Unternehmen.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>HTTPS-Adresse des Dienstes; standardmäßig die beim Build festgelegte.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Anmeldung abgelehnt oder Konfiguration nicht verfügbar.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Unternehmen mit --company auswählen</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Kontext mit --context oder --profile auswählen</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Exit-Status</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Status der Begleitscheine.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Diese Option erwartet keinen Wert</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Netzwerkfehler: Zeitüberschreitung, Verbindung oder Zertifikat.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Fehlender Wert für Option</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Ausgabeformat: table, json oder csv (table in einem Terminal, sonst json).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Unbekanntes Format</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Abfallgruppen und Stoffströme.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Begleitscheine des Kontexts: eine Seite (standardmäßig Seite 1) oder alle.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Ungültige Begleitschein-ID</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Sprache der Meldungen; standardmäßig die in den Einstellungen gespeicherte Sprache.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Unbekannte Sprache</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Sprachen</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Bitte die Begleitschein-ID angeben.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Bitte einen Befehl angeben. Mit --help werden die Befehle angezeigt.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Passwort aus der ersten Zeile der Standardeingabe lesen; ohne diese Option wird das Passwort im Terminal ohne Echo abgefragt.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>Für diese Abfrage gibt es keinen gültigen Kontext.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>Dieses Gerät konnte für die Anmeldung nicht identifiziert werden.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Ungültige Seitennummer</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>Die Anmeldung hat zu lange gedauert. Bitte erneut versuchen.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>Der Demomodus ist in diesem Release-Build nicht verfügbar.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Behandlungsverfahren.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Globale Optionen</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Sonstiger Fehler.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Unbekannte Option</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Von diesem Befehl nicht akzeptierte Option</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Doppelte Option</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Unbekanntes Profil</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Ungültige Suche: höchstens 200 Zeichen, Seite zwischen 1 und 1.000.000 und Größe zwischen 1 und 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Erster unterstützter Kontext des Profils: producer, transporter oder recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Antwort abgelehnt: Vertrag, XML, SOAP-Fehler oder HTTP-Status.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Bitte Netzwerk oder Bluetooth auswählen, um auf dieser Plattform zu drucken.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Bitte einen Bluetooth-Drucker auswählen.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Ungültige Sequenznummer des Kontexts</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Sitzung beendet oder kein gültiger Kontext.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Erfolg.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Testdruck mit den gespeicherten Einstellungen.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Unternehmenswechsel läuft.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Bitte --context oder --profile verwenden, nicht beide.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Bitte --page oder --all verwenden, nicht beide.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Benutzername für die Anmeldung.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Aufruf</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Falscher Aufruf, auch bei ungültigen Filtern oder einem Begleitschein, der nicht auf der Seite steht.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Bitte Status und Datumsangaben prüfen: frühestens 1753, Startdatum nicht nach dem Enddatum und Enddatum vor dem 31.12.9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>Kein Terminal für die Passwortabfrage vorhanden. Bitte --password-stdin verwenden.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Als PDF speichern…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Beleg drucken</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>Für den Beleg wird ein Netzwerkdrucker (IP) in den Einstellungen benötigt.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Gedruckt am</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Unternehmen</translation>
    </message>
    <message>
        <source>Contexto</source>
        <translation>Kontext</translation>
    </message>
    <message>
        <source>Ficheiros PDF</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Begleitschein als PDF speichern</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDF gespeichert</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Begleitschein drucken</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Die Version anzeigen.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Fenstersystem, auf dem gezeichnet wird: xcb, wayland oder offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>X-Display für die Plattform xcb.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>Die übrigen Optionen von Qt werden angenommen.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>Kein Bildschirm, auf dem das Fenster geöffnet werden kann: kein Fenstersystem hat geantwortet.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint ist keine kanonische HTTPS-Adresse</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Abfallbegleitscheine</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Elektronische Abfallbegleitscheine und ihre Kataloge einsehen</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>Begleitscheine;Abfall;Transport;Kataloge;AVV;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Elektronische Abfallbegleitscheine einsehen</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>Mit Ventora sehen die Mitarbeitenden eines Unternehmens dessen elektronische Abfallbegleitscheine und die darin verwendeten Kataloge über den Webdienst des Unternehmens ein.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Listet die Begleitscheine des gewählten Profils nach Status und Datum gefiltert auf, Seite für Seite</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Zeigt die Details eines Begleitscheins zum Drucken, zum Speichern als PDF oder als Beleg für einen Bondrucker</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Exportiert die Begleitscheine als CSV für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Zeigt die Kataloge: Status, Abfallschlüssel (AVV), Verfahren, Gruppen und Ströme</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Zeigt die Diagnose der letzten Anmeldung oder Abfrage für den Support</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Spricht 11 Sprachen und lässt sich vollständig mit der Tastatur oder einem Bildschirmleser bedienen</translation>
        <source>A ligar à impressora…</source>
        <translation>Verbindung zum Drucker wird hergestellt…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Drucken abgebrochen.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>Das Unternehmen ist nicht aktiv. Wählen Sie im Menü ein anderes Unternehmen.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Vorherige oder nächste Seite: Strg+Bild auf, Strg+Bild ab.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Begleitscheine pro Seite</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Begleitscheine als Tabelle zeigen</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Sortiert die Begleitscheine der angezeigten Seite.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabelle</translation>
    </message>
</context>
</TS>
