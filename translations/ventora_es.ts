<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>El cambio de idioma se aplica de inmediato en toda la aplicación.</translation>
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
        <translation>La consulta de guías ha tardado demasiado.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>La consulta ha tardado demasiado.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>La consulta ha tardado demasiado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>La consulta del detalle ha tardado demasiado.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>La consulta no está disponible en esta configuración.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>Consultando el catálogo</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>La creación local de la guía está en preparación.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>Iniciando sesión…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>Exportando la página %1 de %2…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>La guía no está disponible para este contexto.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>Iniciando sesión</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>La respuesta de las guías no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>La respuesta de acceso no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>La respuesta de los códigos LER no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>La respuesta de los grupos y flujos no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>La respuesta de las operaciones no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>La respuesta de validación no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>La respuesta del detalle de la guía no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>La respuesta de los contextos autorizados no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>La respuesta de los estados no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>La respuesta no se corresponde con el contrato esperado.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>La sesión no es válida. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>La validación de la sesión ha tardado demasiado.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Abierto</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Acceder a la demostración</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Acceso al sistema</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Accesos disponibles</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Sigue la recepción de los residuos y su destino posterior.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Sigue los residuos desde su origen y prepara su gestión.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Siga las guías destinadas a la entidad.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Siga las guías vinculadas al transporte.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Siga sus guías y consulte información sobre el reciclaje.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Todavía no se ha registrado ningún diagnóstico.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Entorno de pruebas</translation>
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
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Aplicar filtros</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Apoya la gestión integrada mediante delegación y contexto autorizados.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Asignaciones</translation>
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
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Consulte las guías relacionadas con este perfil.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Copiar detalles</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Datos del último inicio de sesión o de la última consulta, para el soporte. No incluyen la contraseña.</translation>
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
        <translation>Estructura</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Etapa</translation>
    </message>
    <message>
        <source>Exportar esta página</source>
        <translation>Exportar esta página</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Exportar guías</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Exportar todas las páginas</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Se ha cancelado la exportación. No se ha guardado ningún archivo.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Se ha cancelado la exportación: ha cambiado la empresa o el contexto.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Exportación completada</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>Archivos CSV</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flujo</translation>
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
        <translation>Licencias</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>No se han podido exportar las guías</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>No se ha podido guardar el archivo</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>No se ha podido seleccionar este contexto. Vuelva a cargar los contextos.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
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
        <translation>Todos los estados</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>até</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Hasta 200 caracteres. Se permite la búsqueda vacía.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Auditoría</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Bienvenido. Explore las opciones del panel.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>El Bluetooth está disponible en la aplicación para Android.</translation>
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
        <translation>Cargar grupos y flujos</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Cargar guías</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Cargar operaciones</translation>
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
        <translation>Configuración guardada.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Conocer los perfiles</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Conozca los perfiles</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Consulte las guías destinadas a la entidad.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Consulte las guías relacionadas con la producción.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Consulte las operaciones de tratamiento disponibles.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Consulte las operaciones de tratamiento.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Consulte las situaciones disponibles para las guías.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Consulte las tablas fijas o seleccione un perfil autorizado.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Consulte grupos y flujos en sus colecciones independientes.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Consulte los catálogos utilizados en las guías de reciclaje.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Consulte los grupos y flujos disponibles.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Contextos</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Contextos disponibles</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Correcciones</translation>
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
        <translation>Datos del entorno de pruebas</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Fecha del estado</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Fecha del estado local; zona horaria no confirmada. Pulse una guía para ver los detalles.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Fechas locales recibidas; zona horaria no confirmada.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>desde</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Delegaciones</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Descripción de la operación</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Descripción del grupo</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Detalle local, solo de lectura. Sin consulta a la APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Detalles de la guía</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>En preparación</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Dirección de la impresora</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Elija la empresa para continuar</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Elija la función en el Transportista</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Oscuro</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Esta página no está disponible en el prototipo.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Esta área está preparada para las próximas etapas.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Establecimiento</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Establecimientos</translation>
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
        <translation>Estados de las guías</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Este es el prototipo inicial de la aplicación. Conozca los cuatro perfiles de una gestión conectada, desde el origen hasta el destino de los residuos.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Explore los paneles de los cuatro perfiles con datos de demostración.</translation>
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
        <translation>Fin del transporte</translation>
    </message>
    <message>
        <source>Final</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Final: Sim&quot;): whether the state ends the guide&apos;s life cycle. Translate as an adjective for the state, followed by the value the program adds.</extracomment>
        <translation>Final</translation>
    </message>
    <message>
        <source>Fluxos</source>
        <translation>Flujos</translation>
    </message>
    <message>
        <source>Funções internas do Transportador</source>
        <translation>Funciones internas del Transportista</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Gestión integrada de residuos</translation>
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
        <translation>Grupos y flujos</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Grupos y flujos</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Guardar</translation>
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
        <translation>Guías locales. La consulta no utiliza la APA.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Guías pendientes</translation>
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
        <translation>Idioma de la aplicación</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Indique la dirección de la impresora.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Indique un puerto válido.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Introduzca la contraseña.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Introduzca el usuario.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Elementos en seguimiento</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Ancho del papel</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Recordar usuario</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Conexión</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Borrar fecha final</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Borrar fecha inicial</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Borrar filtros</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Borrar búsqueda</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localidad</translation>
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
        <translation>Mis guías</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Conductores</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>No se han encontrado registros.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Nueva guía</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Sin definir</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>No hay contextos autorizados.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>No hay guías locales en esta página.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>No hay perfiles autorizados.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>No se ha podido completar la consulta de estados.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>No se ha podido completar la consulta.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>No se han podido consultar las guías locales.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>No se ha podido consultar este catálogo.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>No se ha podido consultar el detalle local de la guía.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>No se han podido consultar los contextos autorizados.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>No se han podido consultar los estados.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>No se ha podido conectar con el servicio de acceso.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>No se ha podido guardar la configuración.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>No se ha podido imprimir. Compruebe la impresora y los permisos.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>No se ha podido iniciar sesión. Compruebe los datos introducidos.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>No se ha podido interpretar la respuesta de acceso.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>No se ha podido interpretar la respuesta de validación.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>No se ha podido interpretar el XML recibido.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>No se ha podido conectar con el servicio de estados.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>No se ha podido conectar con el servicio de validación.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>No se ha podido conectar con el servicio.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>No se ha podido cambiar de empresa.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>No se ha podido cambiar de empresa. Se ha restaurado la empresa anterior.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>No se ha podido validar la conexión segura.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>No se ha podido validar la sesión. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>No se han encontrado operaciones.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>No se han encontrado registros.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>No se han encontrado registros.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>El catálogo no está disponible en esta configuración.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>El contexto no está autorizado. Vuelva a elegir el perfil.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>El mapa se mostrará en una próxima fase.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>El servicio de acceso no ha respondido correctamente.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>El servicio de estados no ha respondido correctamente.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>El servicio de validación no ha respondido correctamente.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>El servicio no ha podido completar el acceso.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>El servicio no ha podido procesar la consulta de estados.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>El servicio no ha podido procesar la consulta de guías.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>El servicio no ha podido procesar la consulta.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>El servicio no ha podido procesar el detalle de la guía.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>El servicio no ha podido validar la sesión.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>El servicio no ha respondido correctamente.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Incidencias</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Ocultar contraseña</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operaciones</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Opción {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Opciones del panel</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organiza el transporte y sigue las operaciones de recogida y entrega.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Solicitud de impresión enviada.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Pendientes</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Perfiles autorizados</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Busque la clasificación de los residuos.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Productor</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototipo</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Próximos servicios</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Página no encontrada</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Red (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Registros de demostración</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Registros por página</translation>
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
        <translation>Salir</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Seleccionar empresa</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Seleccione una guía de la lista válida del Destinatario.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Seleccione una guía de la lista válida del Productor.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Seleccione una guía de la lista válida del Transportista — Gestor.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Sin filtros aplicados</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Servicio actual</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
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
        <translation>Solo hay una empresa disponible en este acceso.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Tablas fijas</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Probar impresión</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Pulse {value} para iniciar la consulta.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Pulse el botón para iniciar la consulta.</translation>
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
        <translation>Transportista — Gestor</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Transportista — Conductor</translation>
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
        <translation>Cambiar empresa</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Cambiar perfil</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Una aplicación, cuatro perfiles</translation>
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
        <translation>Visión general</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Volver al inicio</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Volver al panel</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>Podrá cambiar de perfil más tarde.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>guias.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>Es necesario volver a iniciar sesión para consultar este catálogo.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>Es necesario volver a iniciar sesión para consultar los estados.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>Es necesario volver a iniciar sesión.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>Es necesario seleccionar un contexto Destinatario válido.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>Es necesario seleccionar un contexto Productor válido.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>Es necesario seleccionar un contexto Transportista — Gestor válido.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>La guía no está en la página indicada</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>La impresora no ha recibido el tique en el tiempo previsto.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>La impresora no ha recibido el tique de prueba en el tiempo previsto.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Argumento de más</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Certificado (PEM) de una autoridad adicional en la que confiar.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconocido</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Configuración no válida: VTA_API_URL debe ser una URL HTTPS válida.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Contexto autorizado que se usará, indicado por su secuencia.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Contexto no disponible</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Contextos autorizados de la empresa.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>Códigos LER, con búsqueda y selección de página.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Detalle de una guía que esté en la página indicada de la lista.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>En caso de fallo, escribir también el código de diagnóstico.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Empresa que se usará cuando el acceso ofrezca varias.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Empresa no autorizada.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Empresa no disponible en este acceso</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Empresas disponibles en este acceso.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>Dirección HTTPS del servicio; por defecto, la de la compilación.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Inicio de sesión rechazado o configuración no disponible.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Elija la empresa con --company</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Elija el contexto con --context o --profile</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Estado de salida</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Estados de las guías.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Este parámetro no admite valor</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Fallo de red: tiempo agotado, conexión o certificado.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Falta el valor del parámetro</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Formato de la salida: table, json o csv (table en un terminal, json en los demás casos).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Formato desconocido</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Grupos y flujos de residuos.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Guías del contexto: una página (por defecto, la 1) o todas.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Identificador de guía no válido</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Idioma de los mensajes; por defecto, el idioma guardado en la configuración.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Idioma desconocido</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Indique el identificador de la guía.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Indique un comando. Use --help para ver los comandos.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Leer la contraseña de la primera línea de la entrada estándar; sin esta opción, la contraseña se pide en el terminal, sin eco.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Mostrar esta ayuda.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>No hay un contexto válido para esta consulta.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>No se ha podido identificar este dispositivo para el acceso.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Número de página no válido</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>El acceso ha tardado demasiado. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>El modo de demostración no está disponible en esta versión release.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Operaciones de tratamiento.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Opciones globales</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Otro fallo.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Parámetro desconocido</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Parámetro no admitido por este comando</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Parámetro repetido</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Perfil desconocido</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Búsqueda no válida: máximo de 200 caracteres, página entre 1 y 1.000.000 y tamaño entre 1 y 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Primer contexto admitido del perfil: producer, transporter o recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Respuesta rechazada: contrato, XML, fallo SOAP o estado HTTP.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Seleccione Red o Bluetooth para imprimir en esta plataforma.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Seleccione una impresora Bluetooth.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Secuencia de contexto no válida</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Sesión finalizada o sin contexto válido.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Éxito.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Prueba de impresión con la configuración guardada.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Cambio de empresa en curso.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Use --context o --profile, no ambos.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Use --page o --all, no ambos.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Usuario con el que iniciar sesión.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Uso incorrecto, incluidos filtros no válidos y guía fuera de la página.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Compruebe el estado y las fechas: mínimo 1753, fecha inicial no posterior a la final y fecha final anterior al 31/12/9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>No hay un terminal para pedir la contraseña. Use --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Imprimir tique</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>El tique necesita una impresora de red (IP) en la configuración.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Impreso el</translation>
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
        <translation>Archivos PDF</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Guardar la guía en PDF</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDF guardado</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Imprimir guía</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Mostrar la versión.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Sistema de ventanas en el que dibujar: xcb, wayland u offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>Pantalla X que usar con la plataforma xcb.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>Se aceptan las demás opciones de Qt.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>No hay pantalla donde abrir la ventana: ningún sistema de ventanas respondió.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint no es una dirección HTTPS canónica</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Guías de residuos</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Consultar guías electrónicas de transporte de residuos y sus catálogos</translation>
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
        <translation>Ventora permite al personal de una empresa consultar las guías electrónicas de transporte de residuos de la empresa y los catálogos que usan esas guías, a través del servicio web de la empresa.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Lista las guías del perfil elegido, filtradas por estado y fecha, página a página</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Muestra el detalle de una guía, para imprimirla, guardarla en PDF o enviarla como tique a una impresora de tiques</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Exporta las guías a CSV, para una hoja de cálculo</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Consulta los catálogos: estados, códigos LER, operaciones, grupos y flujos</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Muestra el diagnóstico del último acceso o consulta, para el soporte</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Habla 11 idiomas y se puede usar por completo con el teclado o con un lector de pantalla</translation>
        <source>A ligar à impressora…</source>
        <translation>Conectando con la impresora…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Impresión cancelada.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>La empresa no está activa. Elija otra empresa en el menú.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Página anterior o siguiente: Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Guías por página</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Mostrar las guías en una tabla</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Ordena las guías de la página mostrada.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
</context>
</TS>
