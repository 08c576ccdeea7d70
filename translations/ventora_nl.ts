<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>De taalwijziging wordt direct in de hele applicatie toegepast.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>Statussen worden geladen</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>Bezig met laden…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>Het opvragen van de begeleidingsbrieven duurde te lang.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>Het opvragen duurde te lang.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>Het opvragen duurde te lang. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>Het opvragen van de details duurde te lang.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>Het opvragen is in deze configuratie niet beschikbaar.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>Catalogus wordt opgevraagd</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>Het lokaal aanmaken van begeleidingsbrieven is in voorbereiding.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>Bezig met inloggen…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>Pagina %1 van %2 wordt geëxporteerd…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>De begeleidingsbrief is niet beschikbaar voor deze context.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>Bezig met inloggen</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>Het antwoord met begeleidingsbrieven komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>Het inlogantwoord komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>Het antwoord voor Euralcodes komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>Het antwoord voor groepen en stromen komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>Het antwoord voor handelingen komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>Het validatieantwoord komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>Het antwoord met de details van de begeleidingsbrief komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>Het antwoord met geautoriseerde contexten komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>Het statusantwoord komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>Het antwoord komt niet overeen met het verwachte contract.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>De sessie is niet meer geldig. Log opnieuw in.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>Het valideren van de sessie duurde te lang.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Open</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Demo openen</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Toegang tot het systeem</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Beschikbare toegangen</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Volgt de ontvangst van het afval en de verdere afvoer ervan.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Volgt het afval vanaf de bron en bereidt het beheer ervan voor.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Volg de begeleidingsbrieven die voor de organisatie bestemd zijn.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Volg de begeleidingsbrieven die aan het transport gekoppeld zijn.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Volg uw begeleidingsbrieven en bekijk informatie over recycling.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Er is nog geen diagnose vastgelegd.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Testomgeving</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Vorige</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Vorige maand</translation>
    </message>
    <message>
        <source>Mês seguinte</source>
        <translation>Volgende maand</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Filters toepassen</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Ondersteunt het geïntegreerde beheer via geautoriseerde delegatie en context.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Toewijzingen</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Begeleidingsbrieven vernieuwen</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Bekijk de begeleidingsbrieven van dit profiel.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Details kopiëren</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Gegevens van de laatste keer inloggen of de laatste keer opvragen, voor de ondersteuning. Het wachtwoord staat er niet in.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>HTTP-status</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>Statussen</translation>
    </message>
    <message>
        <source>Estrutura</source>
        <translation>Structuur</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Stap</translation>
    </message>
    <message>
        <source>Exportar esta página</source>
        <translation>Deze pagina exporteren</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Begeleidingsbrieven exporteren</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Alle pagina’s exporteren</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporteren…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Export geannuleerd. Er is geen bestand opgeslagen.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Export geannuleerd: het bedrijf of de context is gewijzigd.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Export voltooid</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>CSV-bestanden</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Stroom</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>LER</source>
        <translation>Euralcode</translation>
    </message>
    <message>
        <source>Licenças</source>
        <translation>Licenties</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>De begeleidingsbrieven konden niet worden geëxporteerd</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>Het bestand kon niet worden opgeslagen</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>Deze context kon niet worden geselecteerd. Laad de contexten opnieuw.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Verzoek</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Zoekopdracht</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Dienst</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Sessie</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Todos os estados</source>
        <translation>Alle statussen</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>até</source>
        <translation>tot</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Maximaal 200 tekens. Lege zoekopdracht toegestaan.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Welkom. Verken de opties van het dashboard.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>Bluetooth is beschikbaar in de Android-app.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Geautoriseerde contexten laden</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Statussen laden</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Groepen en stromen laden</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Begeleidingsbrieven laden</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Handelingen laden</translation>
    </message>
    <message>
        <source>Central</source>
        <extracomment>Name of the fourth demonstration profile: the central office that coordinates waste management for several organizations (a dashboard title and a card title).</extracomment>
        <translation>Centraal</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>Instellingen opgeslagen.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Profielen ontdekken</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Maak kennis met de profielen</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Bekijk de begeleidingsbrieven die voor de organisatie bestemd zijn.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Bekijk de begeleidingsbrieven die bij de productie horen.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Bekijk de beschikbare verwerkingshandelingen.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Bekijk de verwerkingshandelingen.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Bekijk de beschikbare statussen voor begeleidingsbrieven.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Bekijk de vaste tabellen of selecteer een geautoriseerd profiel.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Bekijk groepen en stromen in hun afzonderlijke verzamelingen.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Bekijk de catalogi die in de begeleidingsbrieven voor recycling worden gebruikt.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Bekijk de beschikbare groepen en stromen.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Contexten</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Beschikbare contexten</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Correcties</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Begeleidingsbrief aanmaken</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Códigos LER</source>
        <translation>Euralcodes</translation>
    </message>
    <message>
        <source>Dados demonstrativos</source>
        <translation>Voorbeeldgegevens</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Gegevens van de testomgeving</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Statusdatum</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Lokale statusdatum; tijdzone niet bevestigd. Tik op een begeleidingsbrief voor de details.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Lokale datums zoals ontvangen; tijdzone niet bevestigd.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>van</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Filialen</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Omschrijving van de handeling</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Omschrijving van de groep</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Ontvanger</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Lokale details, alleen-lezen. Niet opgevraagd bij de APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Details van de begeleidingsbrief</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>In voorbereiding</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Printeradres</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Inloggen</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Kies het bedrijf om verder te gaan</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Kies de functie bij de Vervoerder</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Deze pagina is niet beschikbaar in het prototype.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Dit onderdeel is voorbereid op de volgende fasen.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Vestiging</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Vestigingen</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Estado local</source>
        <translation>Lokale status</translation>
    </message>
    <message>
        <source>Estados das guias</source>
        <translation>Statussen van begeleidingsbrieven</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Dit is het eerste prototype van de app. Maak kennis met de vier profielen van verbonden afvalbeheer, van herkomst tot bestemming.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Verken de dashboards van de vier profielen met voorbeeldgegevens.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Actieve filters</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>Einde transport</translation>
    </message>
    <message>
        <source>Final</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Final: Sim&quot;): whether the state ends the guide&apos;s life cycle. Translate as an adjective for the state, followed by the value the program adds.</extracomment>
        <translation>Eindstatus</translation>
    </message>
    <message>
        <source>Fluxos</source>
        <translation>Stromen</translation>
    </message>
    <message>
        <source>Funções internas do Transportador</source>
        <translation>Interne functies bij de Vervoerder</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Planner</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Geïntegreerd afvalbeheer</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Groep</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groepen</translation>
    </message>
    <message>
        <source>Grupos e fluxos</source>
        <translation>Groepen en stromen</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Groepen en stromen</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Begeleidingsbrief</translation>
    </message>
    <message>
        <source>Guia local</source>
        <translation>Lokale begeleidingsbrief</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Begeleidingsbrieven</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Lokale begeleidingsbrieven. Bij het opvragen wordt de APA niet gebruikt.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Openstaande begeleidingsbrieven</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Ontvangen begeleidingsbrieven</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>Taal van de applicatie</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Voer het printeradres in.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Voer een geldige poort in.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Voer het wachtwoord in.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Voer de gebruikersnaam in.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Gevolgde items</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Papierbreedte</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Gebruikersnaam onthouden</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Verbinding</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Einddatum wissen</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Begindatum wissen</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Filters wissen</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Kaart</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minhas guias</source>
        <translation>Mijn begeleidingsbrieven</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Wachtwoord tonen</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Chauffeur</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Chauffeurs</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>Geen records gevonden.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Nieuwe begeleidingsbrief</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>Er zijn geen geautoriseerde contexten.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>Er staan geen lokale begeleidingsbrieven op deze pagina.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>Er zijn geen geautoriseerde profielen.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>Het opvragen van de statussen kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>Het opvragen kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>De lokale begeleidingsbrieven konden niet worden opgevraagd.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>Deze catalogus kon niet worden opgevraagd.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>De lokale details van de begeleidingsbrief konden niet worden opgevraagd.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>De geautoriseerde contexten konden niet worden opgevraagd.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>De statussen konden niet worden opgevraagd.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>Kan geen verbinding maken met de inlogservice.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>De instellingen konden niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>Afdrukken is mislukt. Controleer de printer en de machtigingen.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>Inloggen is mislukt. Controleer de ingevoerde gegevens.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>Het inlogantwoord kon niet worden verwerkt.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>Het validatieantwoord kon niet worden verwerkt.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>De ontvangen XML kon niet worden verwerkt.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>Kan geen verbinding maken met de statusservice.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>Kan geen verbinding maken met de validatieservice.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>Kan geen verbinding maken met de service.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>Kan niet van bedrijf wisselen.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>Kan niet van bedrijf wisselen. Het vorige bedrijf is hersteld.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>De beveiligde verbinding kon niet worden gecontroleerd.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>De sessie kon niet worden gevalideerd. Log opnieuw in.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>Geen handelingen gevonden.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>Geen records gevonden.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>Geen records gevonden.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>De catalogus is in deze configuratie niet beschikbaar.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>De context is niet geautoriseerd. Kies het profiel opnieuw.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>De kaart wordt in een volgende fase getoond.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>De inlogservice heeft niet correct geantwoord.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>De statusservice heeft niet correct geantwoord.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>De validatieservice heeft niet correct geantwoord.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>De service kon het inloggen niet voltooien.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>De service kon het opvragen van de statussen niet verwerken.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>De service kon het opvragen van de begeleidingsbrieven niet verwerken.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>De service kon het opvragen niet verwerken.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>De service kon de details van de begeleidingsbrief niet verwerken.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>De service kon de sessie niet valideren.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>De service heeft niet correct geantwoord.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Incidenten</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Wachtwoord verbergen</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Handeling</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Handelingen</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Optie {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Dashboardopties</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organiseert het transport en volgt de inzamel- en afleveractiviteiten.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Afdrukopdracht verzonden.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Openstaande punten</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Geautoriseerde profielen</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Zoek in de afvalclassificatie.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Ontdoener</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototype</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Volgende ritten</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pagina</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Pagina niet gevonden</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Hoeveelheid</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Netwerk (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Voorbeeldrecords</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Records per pagina</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Afzender</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Afvalstof</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Uitloggen</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Bedrijf selecteren</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Selecteer een begeleidingsbrief uit de geldige lijst van de Ontvanger.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Selecteer een begeleidingsbrief uit de geldige lijst van de Ontdoener.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Selecteer een begeleidingsbrief uit de geldige lijst van Vervoerder — Planner.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Geen filters toegepast</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Huidige rit</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>Sistema / navegador</source>
        <translation>Systeem / browser</translation>
    </message>
    <message>
        <source>Só existe uma empresa disponível neste acesso.</source>
        <translation>Er is maar één bedrijf beschikbaar voor deze toegang.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Vaste tabellen</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Opnieuw proberen</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Testafdruk</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Tik op {value} om de gegevens op te vragen.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Tik op de knop om de gegevens op te vragen.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Transportador</source>
        <translation>Vervoerder</translation>
    </message>
    <message>
        <source>Transportador — Gestor</source>
        <translation>Vervoerder — Planner</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Vervoerder — Chauffeur</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation>Transporten</translation>
    </message>
    <message>
        <source>Trocar empresa</source>
        <translation>Van bedrijf wisselen</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Van profiel wisselen</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Eén app, vier profielen</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>Details bekijken</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>Begeleidingsbrieven bekijken</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>Versie {value}</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Voertuigen</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Overzicht</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Terug naar begin</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Terug naar inloggen</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Terug naar dashboard</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>U kunt later van profiel wisselen.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>begeleidingsbrieven.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>U moet opnieuw inloggen om deze catalogus op te vragen.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>U moet opnieuw inloggen om de statussen op te vragen.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>U moet opnieuw inloggen.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>U moet een geldige context Ontvanger selecteren.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>U moet een geldige context Ontdoener selecteren.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>U moet een geldige context Vervoerder — Planner selecteren.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>De begeleidingsbrief staat niet op de opgegeven pagina</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>De printer heeft de bon niet binnen de verwachte tijd ontvangen.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>De printer heeft de testbon niet binnen de verwachte tijd ontvangen.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Overtollig argument</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Certificaat (PEM) van een extra certificeringsinstantie die vertrouwd moet worden.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Onbekende opdracht</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Opdrachten</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Ongeldige configuratie: VTA_API_URL moet een geldige HTTPS-URL zijn.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Te gebruiken geautoriseerde context, aangeduid met het volgnummer.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Context niet beschikbaar</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Geautoriseerde contexten van het bedrijf.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>Euralcodes (LER), met zoeken en paginakeuze.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Details van een begeleidingsbrief die op de opgegeven pagina van de lijst staat.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>Bij een fout ook de diagnosecode weergeven.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Te gebruiken bedrijf als de toegang er meerdere biedt.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Bedrijf niet geautoriseerd.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Bedrijf niet beschikbaar voor deze toegang</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Bedrijven die voor deze toegang beschikbaar zijn.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>HTTPS-adres van de service; standaard het adres uit de build.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Inloggen geweigerd of configuratie niet beschikbaar.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Kies het bedrijf met --company</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Kies de context met --context of --profile</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Afsluitstatus</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Statussen van begeleidingsbrieven.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Deze optie accepteert geen waarde</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Netwerkfout: time-out, verbinding of certificaat.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Ontbrekende waarde voor optie</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Uitvoerformaat: table, json of csv (table in een terminal, anders json).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Onbekend formaat</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Afvalgroepen en -stromen.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Begeleidingsbrieven van de context: één pagina (standaard pagina 1) of alle.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Ongeldige ID van begeleidingsbrief</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Taal van de meldingen; standaard de taal die in de instellingen is opgeslagen.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Onbekende taal</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Talen</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Geef de ID van de begeleidingsbrief op.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Geef een opdracht op. Gebruik --help om de opdrachten te bekijken.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Het wachtwoord lezen uit de eerste regel van de standaardinvoer; zonder deze optie wordt het wachtwoord zonder echo in de terminal gevraagd.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Deze hulp tonen.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>Er is geen geldige context om deze gegevens op te vragen.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>Dit apparaat kon niet worden geïdentificeerd voor het inloggen.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Ongeldig paginanummer</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>Het inloggen duurde te lang. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>De demomodus is niet beschikbaar in deze releaseversie.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Verwerkingshandelingen.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Globale opties</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Andere fout.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Onbekende optie</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Optie niet toegestaan bij deze opdracht</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Dubbele optie</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Onbekend profiel</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Ongeldige zoekopdracht: maximaal 200 tekens, pagina tussen 1 en 1.000.000 en grootte tussen 1 en 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Eerste ondersteunde context van het profiel: producer, transporter of recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Antwoord geweigerd: contract, XML, SOAP-fout of HTTP-status.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Selecteer Netwerk of Bluetooth om op dit platform af te drukken.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Selecteer een Bluetooth-printer.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Ongeldig contextvolgnummer</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Sessie beëindigd of geen geldige context.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Geslaagd.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Testafdruk met de opgeslagen instellingen.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Wisselen van bedrijf is bezig.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Gebruik --context of --profile, niet allebei.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Gebruik --page of --all, niet allebei.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Gebruikersnaam om mee in te loggen.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Gebruik</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Onjuist gebruik, waaronder ongeldige filters en een begeleidingsbrief die niet op de pagina staat.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Controleer de status en de datums: minimaal 1753, begindatum niet na de einddatum en einddatum vóór 31-12-9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>Er is geen terminal om het wachtwoord te vragen. Gebruik --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Afdrukken…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Opslaan als pdf…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Bon afdrukken</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>Voor de bon is een netwerkprinter (IP) in de instellingen nodig.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Afgedrukt op</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Contexto</source>
        <translation>Context</translation>
    </message>
    <message>
        <source>Ficheiros PDF</source>
        <translation>Pdf-bestanden</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Begeleidingsbrief opslaan als pdf</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>Pdf opgeslagen</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Begeleidingsbrief afdrukken</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>De versie tonen.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Venstersysteem waarop getekend wordt: xcb, wayland of offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>X-scherm om te gebruiken met het platform xcb.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>De overige opties van Qt worden aanvaard.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>Geen scherm om het venster op te openen: geen venstersysteem antwoordde.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint is geen canoniek HTTPS-adres</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Afvalbegeleidingsbrieven</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Elektronische afvalbegeleidingsbrieven en hun catalogi bekijken</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>begeleidingsbrieven;afval;transport;catalogi;Euralcodes;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Elektronische afvalbegeleidingsbrieven bekijken</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>Met Ventora bekijken de medewerkers van een bedrijf de elektronische afvalbegeleidingsbrieven van hun bedrijf en de catalogi die deze brieven gebruiken, via de webdienst van het bedrijf.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Toont de begeleidingsbrieven van het gekozen profiel, gefilterd op status en datum, pagina per pagina</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Toont de details van een begeleidingsbrief, om af te drukken, als pdf op te slaan of als bon naar een bonprinter te sturen</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Exporteert de begeleidingsbrieven naar CSV, voor een rekenblad</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Toont de catalogi: statussen, Euralcodes, handelingen, groepen en stromen</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Toont de diagnose van de laatste aanmelding of opvraging, voor de ondersteuning</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Spreekt 11 talen en is volledig met het toetsenbord of een schermlezer te gebruiken</translation>
        <source>A ligar à impressora…</source>
        <translation>Verbinden met de printer…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Afdrukken geannuleerd.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>Het bedrijf is niet actief. Kies een ander bedrijf in het menu.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Vorige of volgende pagina: Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Begeleidingsbrieven per pagina</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Begeleidingsbrieven in een tabel tonen</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Sorteert de begeleidingsbrieven van de getoonde pagina.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabel</translation>
    </message>
</context>
</TS>
