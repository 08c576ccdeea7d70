<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>The language change applies immediately throughout the application.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>Loading statuses</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>Loading…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>The waste transfer note query took too long.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>The query took too long.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>The query took too long. Please try again.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>The detail query took too long.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>The query is not available in this configuration.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>Querying catalogue</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>Creating waste transfer notes locally is coming soon.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>Signing in…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>Exporting page %1 of %2…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>The waste transfer note is not available for this context.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>Signing in</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>The waste transfer notes response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>The sign-in response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>The EWC codes response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>The groups and streams response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>The operations response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>The validation response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>The waste transfer note detail response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>The authorized contexts response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>The statuses response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>The response does not match the expected contract.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>The session is no longer valid. Please sign in again.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>Session validation took too long.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Open</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Open demo</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>System sign-in</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Available access options</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Tracks the receipt of waste and where it goes next.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Tracks waste from its source and prepares its management.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Track the waste transfer notes addressed to the organization.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Track the waste transfer notes linked to transport.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Track your waste transfer notes and look up recycling information.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>No diagnostic has been recorded yet.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Test environment</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Mês seguinte</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Appearance</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Apply filters</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Supports integrated management through authorized delegation and context.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Assignments</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Refresh waste transfer notes</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>View the waste transfer notes related to this profile.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Copy details</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Details of the last sign-in or the last look-up, for support. They do not include the password.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnostics</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>HTTP status</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>Statuses</translation>
    </message>
    <message>
        <source>Estrutura</source>
        <translation>Structure</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Stage</translation>
    </message>
    <message>
        <source>Exportar esta página</source>
        <translation>Export this page</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Export waste transfer notes</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Export all pages</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Export cancelled. No file was saved.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Export cancelled: the company or the context changed.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Export complete</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>CSV files</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>LER</source>
        <translation>EWC code</translation>
    </message>
    <message>
        <source>Licenças</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>The waste transfer notes could not be exported</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>The file could not be saved</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>This context could not be selected. Load the contexts again.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Session</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Todos os estados</source>
        <translation>All statuses</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>até</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Up to 200 characters. An empty search is allowed.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Audit</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Welcome. Explore the dashboard options.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>Bluetooth is available in the Android app.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Load authorized contexts</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Load statuses</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Load groups and streams</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Load waste transfer notes</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Load operations</translation>
    </message>
    <message>
        <source>Central</source>
        <extracomment>Name of the fourth demonstration profile: the central office that coordinates waste management for several organizations (a dashboard title and a card title).</extracomment>
        <translation>Central</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>Settings saved.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Discover profiles</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Get to know the profiles</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>View the waste transfer notes addressed to the organization.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>View the waste transfer notes related to production.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>View the available treatment operations.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>View the treatment operations.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>View the statuses available for waste transfer notes.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>View the reference tables or select an authorized profile.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>View groups and streams in their separate collections.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>View the catalogues used in waste transfer notes for recycling.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>View the available groups and streams.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Contexts</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Available contexts</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Corrections</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Create waste transfer note</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Códigos LER</source>
        <translation>EWC codes</translation>
    </message>
    <message>
        <source>Dados demonstrativos</source>
        <translation>Sample data</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Test environment data</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Status date</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Local status date; time zone not confirmed. Tap a waste transfer note to see its details.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Local dates as received; time zone not confirmed.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>from</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Branches</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Operation description</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Group description</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Local detail, read-only. No query to APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Waste transfer note details</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>Coming soon</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Printer address</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Sign in</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Choose the company to continue</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Choose the role at the carrier</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>This page is not available in the prototype.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>This area is ready for the next stages.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Estado local</source>
        <translation>Local status</translation>
    </message>
    <message>
        <source>Estados das guias</source>
        <translation>Waste transfer note statuses</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>This is the first prototype of the app. Meet the four profiles of connected waste management, from source to destination.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Explore the dashboards of the four profiles with sample data.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Active filters</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>End of transport</translation>
    </message>
    <message>
        <source>Final</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Final: Sim&quot;): whether the state ends the guide&apos;s life cycle. Translate as an adjective for the state, followed by the value the program adds.</extracomment>
        <translation>Final</translation>
    </message>
    <message>
        <source>Fluxos</source>
        <translation>Streams</translation>
    </message>
    <message>
        <source>Funções internas do Transportador</source>
        <translation>Internal roles at the carrier</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Integrated waste management</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Groups</translation>
    </message>
    <message>
        <source>Grupos e fluxos</source>
        <translation>Groups and streams</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Groups and streams</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Waste transfer note</translation>
    </message>
    <message>
        <source>Guia local</source>
        <translation>Local waste transfer note</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Waste transfer notes</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Local waste transfer notes. The query does not use APA.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Pending waste transfer notes</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Received waste transfer notes</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identification</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>App language</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Enter the printer address.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Enter a valid port.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Enter the username.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Items being tracked</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Paper width</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Remember username</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Clear end date</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Clear start date</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Clear filters</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minhas guias</source>
        <translation>My waste transfer notes</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Driver</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Drivers</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>No records found.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>New waste transfer note</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Not set</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>There are no authorized contexts.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>There are no local waste transfer notes on this page.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>There are no authorized profiles.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>The status query could not be completed.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>The query could not be completed.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>The local waste transfer notes could not be retrieved.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>This catalogue could not be retrieved.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>The local details of the waste transfer note could not be retrieved.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>The authorized contexts could not be retrieved.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>The statuses could not be retrieved.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>Could not connect to the sign-in service.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>The settings could not be saved.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>Could not print. Check the printer and the permissions.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>Could not sign in. Check the details you entered.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>The sign-in response could not be read.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>The validation response could not be read.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>The XML received could not be read.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>Could not connect to the status service.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>Could not connect to the validation service.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>Could not connect to the service.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>Could not switch company.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>Could not switch company. The previous company has been restored.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>The secure connection could not be verified.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>The session could not be validated. Please sign in again.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>No operations found.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>No records found.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>No records found.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>The catalogue is not available in this configuration.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>The context is not authorized. Choose the profile again.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>The map will be shown in a later phase.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>The sign-in service did not respond successfully.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>The status service did not respond successfully.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>The validation service did not respond successfully.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>The service could not complete the sign-in.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>The service could not process the status query.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>The service could not process the waste transfer note query.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>The service could not process the query.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>The service could not process the waste transfer note details.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>The service could not validate the session.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>The service did not respond successfully.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Incidents</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operations</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Option {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Dashboard options</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organizes transport and tracks collection and delivery operations.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Print request sent.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Pending items</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Authorized profiles</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Search the waste classification.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Producer</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototype</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Upcoming jobs</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Page not found</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Network (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Sample records</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Records per page</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Waste</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Sign out</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Select company</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Select a waste transfer note from the valid Recipient list.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Select a waste transfer note from the valid Producer list.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Select a waste transfer note from the valid Carrier — Manager list.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>No filters applied</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Current job</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Sistema / navegador</source>
        <translation>System / browser</translation>
    </message>
    <message>
        <source>Só existe uma empresa disponível neste acesso.</source>
        <translation>Only one company is available with this sign-in.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Reference tables</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Theme</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Test print</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Tap {value} to start the query.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Tap the button to start the query.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Transportador</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Transportador — Gestor</source>
        <translation>Carrier — Manager</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Carrier — Driver</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transport</translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation>Shipments</translation>
    </message>
    <message>
        <source>Trocar empresa</source>
        <translation>Switch company</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Switch profile</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>One app, four profiles</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Username</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>View details</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>View waste transfer notes</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>Version {value}</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Overview</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Back to start</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Back to sign-in</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Back to dashboard</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>You can switch profile later.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>waste-transfer-notes.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>You need to sign in again to view this catalogue.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>You need to sign in again to view the statuses.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>You need to sign in again.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>You need to select a valid Recipient context.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>You need to select a valid Producer context.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>You need to select a valid Carrier — Manager context.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>The waste transfer note is not on the given page</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>The printer did not receive the receipt in time.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>The printer did not receive the test receipt in time.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Extra argument</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Certificate (PEM) of an additional authority to trust.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Unknown command</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Commands</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Invalid configuration: VTA_API_URL must be a valid HTTPS URL.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Authorized context to use, identified by its sequence.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Context not available</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Authorized contexts of the company.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>EWC codes (LER), with search and page selection.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Details of a waste transfer note that is on the given page of the list.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>On failure, also print the diagnostic code.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Company to use when the sign-in offers several.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Company not authorized.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Company not available with this sign-in</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Companies available with this sign-in.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>HTTPS address of the service; by default, the one set at build time.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Sign-in refused or configuration unavailable.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Choose the company with --company</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Choose the context with --context or --profile</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Exit status</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Waste transfer note statuses.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>This option takes no value</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Network failure: timeout, connection or certificate.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Missing value for option</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Output format: table, json or csv (table on a terminal, json otherwise).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Unknown format</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Waste groups and streams.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Waste transfer notes of the context: one page (page 1 by default) or all of them.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Invalid waste transfer note ID</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Language of the messages; by default, the language saved in the settings.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Unknown language</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Enter the waste transfer note ID.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Specify a command. Use --help to see the commands.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Read the password from the first line of standard input; without this option, the password is prompted for on the terminal, without echo.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Show this help.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>There is no valid context for this query.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>This device could not be identified for sign-in.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Invalid page number</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>Sign-in took too long. Please try again.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>Demo mode is not available in this release build.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Treatment operations.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Global options</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Other failure.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Unknown option</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Option not accepted by this command</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Duplicate option</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Unknown profile</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Invalid search: at most 200 characters, page between 1 and 1,000,000, and size between 1 and 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>First supported context of the profile: producer, transporter or recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Response rejected: contract, XML, SOAP fault or HTTP status.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Select Network or Bluetooth to print on this platform.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Select a Bluetooth printer.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Invalid context sequence</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Session ended or no valid context.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Success.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Test print with the saved settings.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Company switch in progress.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Use --context or --profile, not both.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Use --page or --all, not both.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Username to sign in with.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Usage</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Incorrect usage, including invalid filters and a waste transfer note that is not on the page.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Check the status and the dates: no earlier than 1753, start date not after end date, and end date before 31/12/9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>There is no terminal to ask for the password. Use --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Print receipt</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>A receipt needs a network (IP) printer in Settings.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Printed on</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Contexto</source>
        <translation>Context</translation>
    </message>
    <message>
        <source>Ficheiros PDF</source>
        <translation>PDF files</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Save the waste transfer note as PDF</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDF saved</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Print waste transfer note</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Show the version.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Window system to draw on: xcb, wayland or offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>X display to use with the xcb platform.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>Qt's other options are accepted.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>No display to open the window on: no window system answered.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint is not a canonical HTTPS address</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Waste transfer notes</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Consult electronic waste transfer notes and their catalogues</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>waste;transfer;notes;guias;catalogues;EWC;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Consult electronic waste transfer notes</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>Ventora lets a company's staff consult the electronic waste transfer notes of their company and the catalogues those notes use, through the company's web service.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Lists the notes of the chosen profile, filtered by state and date, page by page</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Shows the detail of one note, to print it, save it as a PDF or send it as a receipt to a receipt printer</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Exports the notes to CSV for a spreadsheet</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Consults the catalogues: states, EWC codes, operations, groups and flows</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Shows the diagnostic of the last sign-in or look-up, for support</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Speaks 11 languages and can be used entirely with the keyboard or a screen reader</translation>
        <source>A ligar à impressora…</source>
        <translation>Connecting to the printer…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Printing cancelled.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>The company is not active. Choose another company from the menu.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Previous or next page: Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Guides per page</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Show the guides in a table</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Sorts the guides of the page shown.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
</context>
</TS>
