<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>O cambio de idioma aplícase de inmediato en toda a aplicación.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>Cargando estados</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>Cargando…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>A consulta de guías tardou demasiado.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>A consulta tardou demasiado.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>A consulta tardou demasiado. Ténteo de novo.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>A consulta do detalle tardou demasiado.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>A consulta non está dispoñible nesta configuración.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>Consultando o catálogo</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>A creación local da guía está en preparación.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>Exportando a páxina %1 de %2…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>A guía non está dispoñible para este contexto.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>A resposta das guías non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>A resposta de acceso non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>A resposta de códigos LER non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>A resposta de grupos e fluxos non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>A resposta de operacións non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>A resposta de validación non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>A resposta do detalle da guía non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>A resposta dos contextos autorizados non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>A resposta dos estados non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>A resposta non se corresponde co contrato esperado.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>A sesión non é válida. Inicie sesión de novo.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>A validación da sesión tardou demasiado.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Acceder á demostración</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Acceso ao sistema</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Accesos dispoñibles</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Fai o seguimento da recepción dos residuos e do seu encamiñamento.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Fai o seguimento dos residuos desde a súa orixe e prepara a súa xestión.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Acompañe as guías destinadas á entidade.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Acompañe as guías vinculadas ao transporte.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Acompañe as súas guías e consulte información da reciclaxe.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Aínda non hai ningún diagnóstico rexistrado.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Contorno de probas</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Mês seguinte</source>
        <translation>Mes seguinte</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Aparencia</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Aplicar filtros</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Apoia a xestión integrada mediante delegación e contexto autorizados.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Asignacións</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Actualizar guías</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Ata</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Consulte as guías relacionadas con este perfil.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Copiar os detalles</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Datos do último inicio de sesión ou da última consulta, para o soporte. Non inclúen o contrasinal.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>Estado HTTP</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Estrutura</source>
        <translation>Estrutura</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Exportar esta página</source>
        <translation>Exportar esta páxina</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Exportar guías</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Exportar todas as páxinas</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Exportación cancelada. Non se gardou ningún ficheiro.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Exportación cancelada: cambiou a empresa ou o contexto.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Pechar</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>Ficheiros CSV</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Fluxo</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>LER</source>
        <translation>LER</translation>
    </message>
    <message>
        <source>Licenças</source>
        <translation>Licenzas</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>Non foi posible exportar as guías</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>Non foi posible gardar o ficheiro</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>Non foi posible seleccionar este contexto. Cargue os contextos de novo.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Solicitude</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servizo</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Sesión</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Todos os estados</source>
        <translation>Todos os estados</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>até</source>
        <translation>ata</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Ata 200 caracteres. Permítese a busca baleira.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Benvido. Explore as opcións do panel.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>O Bluetooth está dispoñible na aplicación para Android.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Cargar contextos autorizados</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Cargar estados</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Cargar grupos e fluxos</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Cargar guías</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Cargar operacións</translation>
    </message>
    <message>
        <source>Central</source>
        <extracomment>Name of the fourth demonstration profile: the central office that coordinates waste management for several organizations (a dashboard title and a card title).</extracomment>
        <translation>Central</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>Configuración gardada.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Coñecer os perfís</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Coñeza os perfís</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Consulte as guías destinadas á entidade.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Consulte as guías relacionadas coa produción.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Consulte as operacións de tratamento dispoñibles.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Consulte as operacións de tratamento.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Consulte as situacións dispoñibles para as guías.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Consulte as táboas fixas ou seleccione un perfil autorizado.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Consulte grupos e fluxos nas súas coleccións independentes.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Consulte os catálogos empregados nas guías de reciclaxe.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Consulte os grupos e fluxos dispoñibles.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Contextos</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Contextos dispoñibles</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Correccións</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Crear guía</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Códigos LER</source>
        <translation>Códigos LER</translation>
    </message>
    <message>
        <source>Dados demonstrativos</source>
        <translation>Datos de demostración</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Datos do contorno de probas</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Data do estado</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Data do estado local; fuso horario non confirmado. Prema nunha guía para ver os detalles.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Datas locais recibidas; fuso horario non confirmado.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Delegacións</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrición</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Descrición da operación</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Descrición do grupo</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Detalle local, só de lectura. Sen consulta á APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Detalles da guía</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>En preparación</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Enderezo da impresora</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Escolla a empresa para continuar</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Escolla a función no Transportista</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Esta páxina non está dispoñible no prototipo.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Esta área está preparada para as próximas etapas.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Establecemento</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Establecementos</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Estado local</source>
        <translation>Estado local</translation>
    </message>
    <message>
        <source>Estados das guias</source>
        <translation>Estados das guías</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Este é o prototipo inicial da aplicación. Coñeza os catro perfís dunha xestión conectada, da orixe ao destino dos residuos.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Explore os paneis dos catro perfís con datos de demostración.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Filtros activos</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>Fin do transporte</translation>
    </message>
    <message>
        <source>Final</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Final: Sim&quot;): whether the state ends the guide&apos;s life cycle. Translate as an adjective for the state, followed by the value the program adds.</extracomment>
        <translation>Final</translation>
    </message>
    <message>
        <source>Fluxos</source>
        <translation>Fluxos</translation>
    </message>
    <message>
        <source>Funções internas do Transportador</source>
        <translation>Funcións internas do Transportista</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Xestor</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Xestión integrada de residuos</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Grupos e fluxos</source>
        <translation>Grupos e fluxos</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Grupos e fluxos</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Gardar</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Guía</translation>
    </message>
    <message>
        <source>Guia local</source>
        <translation>Guía local</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Guías</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Guías locais. A consulta non emprega a APA.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Guías pendentes</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Guías recibidas</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificación</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>Idioma da aplicación</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Indique o enderezo da impresora.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Indique un porto válido.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Introduza o contrasinal.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Introduza o usuario.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Elementos en seguimento</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Largura do papel</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Lembrar o usuario</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Borrar a data final</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Borrar a data inicial</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Borrar os filtros</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Borrar a busca</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localidade</translation>
    </message>
    <message>
        <source>Mapa</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Minhas guias</source>
        <translation>As miñas guías</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Mostrar o contrasinal</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Condutor</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Condutores</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>Non se atoparon rexistros.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Nova guía</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Sen definir</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>Non hai contextos autorizados.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>Non hai guías locais nesta páxina.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>Non hai perfís autorizados.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>Non foi posible completar a consulta de estados.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>Non foi posible completar a consulta.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>Non foi posible consultar as guías locais.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>Non foi posible consultar este catálogo.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>Non foi posible consultar o detalle local da guía.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>Non foi posible consultar os contextos autorizados.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>Non foi posible consultar os estados.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>Non foi posible conectar co servizo de acceso.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>Non foi posible gardar a configuración.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>Non foi posible imprimir. Comprobe a impresora e os permisos.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>Non foi posible iniciar sesión. Comprobe os datos introducidos.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>Non foi posible interpretar a resposta de acceso.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>Non foi posible interpretar a resposta de validación.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>Non foi posible interpretar o XML recibido.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>Non foi posible conectar co servizo de estados.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>Non foi posible conectar co servizo de validación.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>Non foi posible conectar co servizo.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>Non foi posible cambiar de empresa.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>Non foi posible cambiar de empresa. Restaurouse a empresa anterior.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>Non foi posible validar a conexión segura.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>Non foi posible validar a sesión. Inicie sesión de novo.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>Non se atoparon operacións.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>Non se atoparon rexistros.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>Non se atoparon rexistros.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>O catálogo non está dispoñible nesta configuración.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>O contexto non está autorizado. Escolla de novo o perfil.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>O mapa mostrarase nunha próxima fase.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>O servizo de acceso non respondeu correctamente.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>O servizo de estados non respondeu correctamente.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>O servizo de validación non respondeu correctamente.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>O servizo non puido completar o acceso.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>O servizo non puido procesar a consulta de estados.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>O servizo non puido procesar a consulta de guías.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>O servizo non puido procesar a consulta.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>O servizo non puido procesar o detalle da guía.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>O servizo non puido validar a sesión.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>O servizo non respondeu correctamente.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Ocultar o contrasinal</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operacións</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Opción {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Opcións do panel</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organiza o transporte e fai o seguimento das operacións de recollida e entrega.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Solicitude de impresión enviada.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Pendencias</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Perfís autorizados</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Busque a clasificación dos residuos.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Porto</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Produtor</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototipo</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Próximos servizos</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Páxina</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Non se atopou a páxina</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidade</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Rede (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Rexistros de demostración</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Rexistros por páxina</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Residuo</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Saír</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Seleccionar empresa</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Seleccione unha guía da lista válida do Destinatario.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Seleccione unha guía da lista válida do Produtor.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Seleccione unha guía da lista válida do Transportista — Xestor.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Sen filtros aplicados</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contrasinal</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Servizo actual</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Si</translation>
    </message>
    <message>
        <source>Sistema</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Sistema / navegador</source>
        <translation>Sistema / navegador</translation>
    </message>
    <message>
        <source>Só existe uma empresa disponível neste acesso.</source>
        <translation>Só hai unha empresa dispoñible neste acceso.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Táboas fixas</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Probar a impresión</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Prema {value} para iniciar a consulta.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Prema o botón para iniciar a consulta.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Transportador</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Transportador — Gestor</source>
        <translation>Transportista — Xestor</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Transportista — Condutor</translation>
    </message>
    <message>
        <source>Transporte</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation>Transportes</translation>
    </message>
    <message>
        <source>Trocar empresa</source>
        <translation>Cambiar de empresa</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Cambiar de perfil</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Unha aplicación, catro perfís</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>Ver detalles</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>Ver guías</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>Versión {value}</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Visión xeral</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Volver ao inicio</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Volver ao inicio de sesión</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Volver ao panel</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>Poderá cambiar de perfil máis tarde.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>guias.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>Cómpre iniciar sesión de novo para consultar este catálogo.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>Cómpre iniciar sesión de novo para consultar os estados.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>Cómpre iniciar sesión de novo.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>Cómpre seleccionar un contexto Destinatario válido.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>Cómpre seleccionar un contexto Produtor válido.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>Cómpre seleccionar un contexto Transportista — Xestor válido.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>A guía non está na páxina indicada</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>A impresora non recibiu o tíquet no tempo previsto.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>A impresora non recibiu o tíquet de proba no tempo previsto.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Argumento de máis</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Certificado (PEM) dunha autoridade adicional na que confiar.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando descoñecido</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Configuración non válida: VTA_API_URL debe ser un URL HTTPS válido.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Contexto autorizado que se vai usar, indicado pola súa secuencia.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Contexto non dispoñible</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Contextos autorizados da empresa.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>Códigos LER, con busca e selección de páxina.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Detalle dunha guía que estea na páxina indicada da lista.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>En caso de fallo, escribir tamén o código de diagnóstico.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Empresa que se vai usar cando o acceso ofrece varias.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Empresa non autorizada.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Empresa non dispoñible neste acceso</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Empresas dispoñibles neste acceso.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>Enderezo HTTPS do servizo; por defecto, o da compilación.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Inicio de sesión rexeitado ou configuración non dispoñible.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Escolla a empresa con --company</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Escolla o contexto con --context ou --profile</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Estado de saída</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Estados das guías.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Este parámetro non leva valor</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Fallo de rede: tempo esgotado, conexión ou certificado.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Falta o valor do parámetro</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Formato da saída: table, json ou csv (table nun terminal, json nos demais casos).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Formato descoñecido</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Grupos e fluxos de residuos.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Guías do contexto: unha páxina (por defecto, a 1) ou todas.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Identificador de guía non válido</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Idioma das mensaxes; por defecto, o idioma gardado na configuración.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Idioma descoñecido</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Indique o identificador da guía.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Indique un comando. Use --help para ver os comandos.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Ler o contrasinal da primeira liña da entrada estándar; sen esta opción, o contrasinal pídese no terminal, sen eco.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Mostrar esta axuda.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>Non hai un contexto válido para esta consulta.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>Non foi posible identificar este dispositivo para o acceso.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Número de páxina non válido</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>O acceso tardou demasiado. Ténteo de novo.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>O modo de demostración non está dispoñible nesta versión release.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Operacións de tratamento.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Opcións globais</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Outro fallo.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Parámetro descoñecido</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Parámetro non aceptado por este comando</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Parámetro repetido</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Perfil descoñecido</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Busca non válida: máximo de 200 caracteres, páxina entre 1 e 1.000.000 e tamaño entre 1 e 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Primeiro contexto admitido do perfil: producer, transporter ou recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Resposta rexeitada: contrato, XML, fallo SOAP ou estado HTTP.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Seleccione Rede ou Bluetooth para imprimir nesta plataforma.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Seleccione unha impresora Bluetooth.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Secuencia de contexto non válida</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Sesión finalizada ou sen contexto válido.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Éxito.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Proba de impresión coa configuración gardada.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Cambio de empresa en curso.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Use --context ou --profile, non ambos.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Use --page ou --all, non ambos.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Usuario co que iniciar sesión.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Uso incorrecto, incluídos filtros non válidos e guía fóra da páxina.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Comprobe o estado e as datas: mínimo 1753, data inicial non posterior á final e data final anterior a 31/12/9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>Non hai un terminal para pedir o contrasinal. Use --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Gardar PDF…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Imprimir tíquet</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>O tíquet precisa dunha impresora de rede (IP) na configuración.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Impreso o</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Contexto</source>
        <translation>Contexto</translation>
    </message>
    <message>
        <source>Ficheiros PDF</source>
        <translation>Ficheiros PDF</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Gardar a guía en PDF</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDF gardado</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Imprimir guía</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Mostrar a versión.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Sistema de xanelas no que debuxar: xcb, wayland ou offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>Pantalla X que usar coa plataforma xcb.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opcións</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>Acéptanse as demais opcións de Qt.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>Non hai pantalla onde abrir a xanela: ningún sistema de xanelas respondeu.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint non é un enderezo HTTPS canónico</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Guías de residuos</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Consultar guías electrónicas de transporte de residuos e os seus catálogos</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>guías;residuos;transporte;catálogos;LER;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Consultar guías electrónicas de residuos</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>Ventora permite ao persoal dunha empresa consultar as guías electrónicas de transporte de residuos da empresa e os catálogos que empregan esas guías, a través do servizo web da empresa.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Lista as guías do perfil escollido, filtradas por estado e data, páxina a páxina</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Mostra o detalle dunha guía, para imprimir, gardar en PDF ou enviar como tícket a unha impresora de tíckets</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Exporta as guías a CSV, para unha folla de cálculo</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Consulta os catálogos: estados, códigos LER, operacións, grupos e fluxos</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Mostra o diagnóstico do último acceso ou consulta, para o soporte</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Fala 11 idiomas e úsase enteiramente co teclado ou cun lector de pantalla</translation>
        <source>A ligar à impressora…</source>
        <translation>Conectando coa impresora…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Impresión cancelada.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>A empresa non está activa. Escolla outra empresa no menú.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Páxina anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Guías por páxina</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Amosar as guías nunha táboa</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Ordena as guías da páxina amosada.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Táboa</translation>
    </message>
</context>
</TS>
