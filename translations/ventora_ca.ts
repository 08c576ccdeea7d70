<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>El canvi d&apos;idioma s&apos;aplica immediatament a tota l&apos;aplicació.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>S&apos;estan carregant els estats</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>S&apos;està carregant…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>La consulta de guies ha trigat massa.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>La consulta ha trigat massa.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>La consulta ha trigat massa. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>La consulta del detall ha trigat massa.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>La consulta no està disponible en aquesta configuració.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>S&apos;està consultant el catàleg</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>La creació local de la guia està en preparació.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>S&apos;està iniciant la sessió…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>S’està exportant la pàgina %1 de %2…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>La guia no està disponible per a aquest context.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>S&apos;està iniciant la sessió</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>La resposta de les guies no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>La resposta d&apos;accés no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>La resposta dels codis LER no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>La resposta dels grups i fluxos no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>La resposta de les operacions no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>La resposta de validació no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>La resposta del detall de la guia no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>La resposta dels contextos autoritzats no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>La resposta dels estats no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>La resposta no correspon al contracte esperat.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>La sessió no és vàlida. Torneu a iniciar la sessió.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>La validació de la sessió ha trigat massa.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Obert</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Accedeix a la demostració</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Accés al sistema</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Accessos disponibles</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Fa el seguiment de la recepció dels residus i del seu destí.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Fa el seguiment dels residus des del seu origen i en prepara la gestió.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Feu el seguiment de les guies destinades a l&apos;entitat.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Feu el seguiment de les guies vinculades al transport.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Feu el seguiment de les vostres guies i consulteu informació del reciclatge.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Encara no s’ha registrat cap diagnòstic.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Entorn de proves</translation>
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
        <translation>Mes següent</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Aparença</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Aplica els filtres</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Dona suport a la gestió integrada mitjançant delegació i context autoritzats.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Assignacions</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Actualitza</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Actualitza les guies</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Fins a</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Consulteu les guies relacionades amb aquest perfil.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Copia els detalls</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Dades de l’últim inici de sessió o de l’última consulta, per al suport. No inclouen la contrasenya.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>Des de</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnòstic</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>Estat HTTP</translation>
    </message>
    <message>
        <source>Estados</source>
        <translation>Estats</translation>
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
        <translation>Exporta aquesta pàgina</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Exporta les guies</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Exporta totes les pàgines</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exporta…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>S’ha cancel·lat l’exportació. No s’ha desat cap fitxer.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>S’ha cancel·lat l’exportació: ha canviat l’empresa o el context.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Exportació completada</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Tanca</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>Fitxers CSV</translation>
    </message>
    <message>
        <source>Fluxo</source>
        <translation>Flux</translation>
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
        <translation>Llicències</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motiu</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>No s’han pogut exportar les guies</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>No s’ha pogut desar el fitxer</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>No s&apos;ha pogut seleccionar aquest context. Torneu a carregar els contextos.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Sol·licitud</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servei</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Sessió</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Quant a</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipus</translation>
    </message>
    <message>
        <source>Todos os estados</source>
        <translation>Tots els estats</translation>
    </message>
    <message>
        <source>Voltar</source>
        <translation>Enrere</translation>
    </message>
    <message>
        <source>até</source>
        <translation>fins a</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Fins a 200 caràcters. Es permet la cerca buida.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Auditoria</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Us donem la benvinguda. Exploreu les opcions del tauler.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>El Bluetooth està disponible a l&apos;aplicació per a Android.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Carrega els contextos autoritzats</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Carrega els estats</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Carrega els grups i fluxos</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Carrega les guies</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Carrega les operacions</translation>
    </message>
    <message>
        <source>Central</source>
        <extracomment>Name of the fourth demonstration profile: the central office that coordinates waste management for several organizations (a dashboard title and a card title).</extracomment>
        <translation>Central</translation>
    </message>
    <message>
        <source>Claro</source>
        <translation>Clar</translation>
    </message>
    <message>
        <source>Configurações</source>
        <translation>Configuració</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>S&apos;ha desat la configuració.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Coneix els perfils</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Coneixeu els perfils</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Consulteu les guies destinades a l&apos;entitat.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Consulteu les guies relacionades amb la producció.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Consulteu les operacions de tractament disponibles.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Consulteu les operacions de tractament.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Consulteu les situacions disponibles per a les guies.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Consulteu les taules fixes o seleccioneu un perfil autoritzat.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Consulteu grups i fluxos en les seves col·leccions independents.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Consulteu els catàlegs que s&apos;utilitzen a les guies de reciclatge.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Consulteu els grups i fluxos disponibles.</translation>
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
        <translation>Correccions</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Crea una guia</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Codi</translation>
    </message>
    <message>
        <source>Códigos LER</source>
        <translation>Codis LER</translation>
    </message>
    <message>
        <source>Dados demonstrativos</source>
        <translation>Dades de demostració</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Dades de l&apos;entorn de proves</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Data de l&apos;estat</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Data de l&apos;estat local; fus horari no confirmat. Toqueu una guia per veure&apos;n els detalls.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Dates locals rebudes; fus horari no confirmat.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>des de</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Delegacions</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripció</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Descripció de l&apos;operació</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Descripció del grup</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatari</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Detall local, només de lectura. Sense consulta a l&apos;APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Detalls de la guia</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>En preparació</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Adreça de la impressora</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entra</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Trieu l&apos;empresa per continuar</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Trieu la funció al Transportista</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Fosc</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Aquesta pàgina no està disponible al prototip.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Aquesta àrea està preparada per a les properes etapes.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Establiment</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Establiments</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estat</translation>
    </message>
    <message>
        <source>Estado local</source>
        <translation>Estat local</translation>
    </message>
    <message>
        <source>Estados das guias</source>
        <translation>Estats de les guies</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Aquest és el prototip inicial de l&apos;aplicació. Coneixeu els quatre perfils d&apos;una gestió connectada, des de l&apos;origen fins al destí dels residus.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Exploreu els taulers dels quatre perfils amb dades de demostració.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Filtres actius</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>Fi del transport</translation>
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
        <translation>Funcions internes del Transportista</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Gestió integrada de residus</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Grupos</source>
        <translation>Grups</translation>
    </message>
    <message>
        <source>Grupos e fluxos</source>
        <translation>Grups i fluxos</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Grups i fluxos</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Desa</translation>
    </message>
    <message>
        <source>Guia</source>
        <translation>Guia</translation>
    </message>
    <message>
        <source>Guia local</source>
        <translation>Guia local</translation>
    </message>
    <message>
        <source>Guias</source>
        <translation>Guies</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Guies locals. La consulta no utilitza l&apos;APA.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Guies pendents</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Guies rebudes</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificació</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>Idioma de l&apos;aplicació</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Indiqueu l&apos;adreça de la impressora.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Indiqueu un port vàlid.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Introduïu la contrasenya.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Introduïu l&apos;usuari.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Elements en seguiment</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Amplada del paper</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Recorda l&apos;usuari</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Connexió</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Esborra la data final</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Esborra la data inicial</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Esborra els filtres</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Esborra la cerca</translation>
    </message>
    <message>
        <source>Localidade</source>
        <translation>Localitat</translation>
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
        <translation>Les meves guies</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Mostra la contrasenya</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Conductor</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Conductors</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>No s&apos;han trobat registres.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Guia nova</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Sense definir</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>No hi ha contextos autoritzats.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>No hi ha guies locals en aquesta pàgina.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>No hi ha perfils autoritzats.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>No s&apos;ha pogut completar la consulta d&apos;estats.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>No s&apos;ha pogut completar la consulta.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>No s&apos;han pogut consultar les guies locals.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>No s&apos;ha pogut consultar aquest catàleg.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>No s&apos;ha pogut consultar el detall local de la guia.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>No s&apos;han pogut consultar els contextos autoritzats.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>No s&apos;han pogut consultar els estats.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>No s&apos;ha pogut connectar amb el servei d&apos;accés.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>No s&apos;ha pogut desar la configuració.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>No s&apos;ha pogut imprimir. Comproveu la impressora i els permisos.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>No s&apos;ha pogut iniciar la sessió. Comproveu les dades introduïdes.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>No s&apos;ha pogut interpretar la resposta d&apos;accés.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>No s&apos;ha pogut interpretar la resposta de validació.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>No s&apos;ha pogut interpretar l&apos;XML rebut.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>No s&apos;ha pogut connectar amb el servei d&apos;estats.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>No s&apos;ha pogut connectar amb el servei de validació.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>No s&apos;ha pogut connectar amb el servei.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>No s&apos;ha pogut canviar d&apos;empresa.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>No s&apos;ha pogut canviar d&apos;empresa. S&apos;ha restaurat l&apos;empresa anterior.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>No s&apos;ha pogut validar la connexió segura.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>No s&apos;ha pogut validar la sessió. Torneu a iniciar la sessió.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>No s&apos;han trobat operacions.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>No s&apos;han trobat registres.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>No s&apos;han trobat registres.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>El catàleg no està disponible en aquesta configuració.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>El context no està autoritzat. Torneu a triar el perfil.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>El mapa es mostrarà en una fase posterior.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>El servei d&apos;accés no ha respost correctament.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>El servei d&apos;estats no ha respost correctament.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>El servei de validació no ha respost correctament.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>El servei no ha pogut completar l&apos;accés.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>El servei no ha pogut processar la consulta d&apos;estats.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>El servei no ha pogut processar la consulta de guies.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>El servei no ha pogut processar la consulta.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>El servei no ha pogut processar el detall de la guia.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>El servei no ha pogut validar la sessió.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>El servei no ha respost correctament.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Incidències</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Amaga la contrasenya</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operació</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operacions</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Opció {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Opcions del tauler</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organitza el transport i fa el seguiment de les operacions de recollida i lliurament.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>S&apos;ha enviat la sol·licitud d&apos;impressió.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Pendències</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Perfils autoritzats</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Cerqueu la classificació dels residus.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Productor</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Prototip</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Següent</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Propers serveis</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Pàgina</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>No s&apos;ha trobat la pàgina</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantitat</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Xarxa (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Registres de demostració</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Registres per pàgina</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitent</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Residu</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Selecciona l&apos;empresa</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Seleccioneu una guia de la llista vàlida del Destinatari.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Seleccioneu una guia de la llista vàlida del Productor.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Seleccioneu una guia de la llista vàlida del Transportista — Gestor.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Sense filtres aplicats</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contrasenya</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Servei actual</translation>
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
        <translation>Només hi ha una empresa disponible en aquest accés.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Taules fixes</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Torna-ho a provar</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Prova la impressió</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Toqueu {value} per iniciar la consulta.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Toqueu el botó per iniciar la consulta.</translation>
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
        <translation>Transport</translation>
    </message>
    <message>
        <source>Transportes</source>
        <translation>Transports</translation>
    </message>
    <message>
        <source>Trocar empresa</source>
        <translation>Canvia d&apos;empresa</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Canvia de perfil</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Una aplicació, quatre perfils</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Usuari</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>Mostra els detalls</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>Mostra les guies</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>Versió {value}</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Visió general</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Torna a l&apos;inici</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Torna a l&apos;inici de sessió</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Torna al tauler</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>Podreu canviar de perfil més tard.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>guies.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>Cal tornar a iniciar la sessió per consultar aquest catàleg.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>Cal tornar a iniciar la sessió per consultar els estats.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>Cal tornar a iniciar la sessió.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>Cal seleccionar un context Destinatari vàlid.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>Cal seleccionar un context Productor vàlid.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>Cal seleccionar un context Transportista — Gestor vàlid.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>La guia no és a la pàgina indicada</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>La impressora no ha rebut el tiquet en el temps previst.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>La impressora no ha rebut el tiquet de prova en el temps previst.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Argument de més</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Certificat (PEM) d&apos;una autoritat addicional en què confiar.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Ordre desconeguda</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Ordres</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Configuració no vàlida: VTA_API_URL ha de ser un URL HTTPS vàlid.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Context autoritzat que cal utilitzar, indicat per la seva seqüència.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Context no disponible</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Contextos autoritzats de l&apos;empresa.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>Codis LER, amb cerca i selecció de pàgina.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Detall d&apos;una guia que sigui a la pàgina indicada de la llista.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>En cas d&apos;error, escriu també el codi de diagnòstic.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Empresa que cal utilitzar quan l&apos;accés n&apos;ofereix diverses.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Empresa no autoritzada.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Empresa no disponible en aquest accés</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Empreses disponibles en aquest accés.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>Adreça HTTPS del servei; per defecte, la de la compilació.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Inici de sessió rebutjat o configuració no disponible.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Trieu l&apos;empresa amb --company</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Trieu el context amb --context o --profile</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Estat de sortida</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Estats de les guies.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Aquest paràmetre no admet cap valor</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Error de xarxa: temps esgotat, connexió o certificat.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Falta el valor del paràmetre</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Format de la sortida: table, json o csv (table en un terminal, json en els altres casos).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Format desconegut</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Grups i fluxos de residus.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Guies del context: una pàgina (per defecte, la 1) o totes.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Identificador de guia no vàlid</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Idioma dels missatges; per defecte, l&apos;idioma desat a la configuració.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Idioma desconegut</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Idiomes</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Indiqueu l&apos;identificador de la guia.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Indiqueu una ordre. Feu servir --help per veure les ordres.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Llegeix la contrasenya de la primera línia de l&apos;entrada estàndard; sense aquesta opció, la contrasenya es demana al terminal, sense eco.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Mostra aquesta ajuda.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>No hi ha cap context vàlid per a aquesta consulta.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>No s&apos;ha pogut identificar aquest dispositiu per a l&apos;accés.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Número de pàgina no vàlid</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>L&apos;accés ha trigat massa. Torneu-ho a provar.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>El mode de demostració no està disponible en aquesta versió release.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Operacions de tractament.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Opcions globals</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Un altre error.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Paràmetre desconegut</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Paràmetre no admès per aquesta ordre</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Paràmetre repetit</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Perfil desconegut</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Cerca no vàlida: màxim de 200 caràcters, pàgina entre 1 i 1.000.000 i mida entre 1 i 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Primer context admès del perfil: producer, transporter o recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Resposta rebutjada: contracte, XML, error SOAP o estat HTTP.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Seleccioneu Xarxa o Bluetooth per imprimir en aquesta plataforma.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Seleccioneu una impressora Bluetooth.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Seqüència de context no vàlida</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Sessió finalitzada o sense context vàlid.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Èxit.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Prova d&apos;impressió amb la configuració desada.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Canvi d&apos;empresa en curs.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Feu servir --context o --profile, no tots dos.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Feu servir --page o --all, no tots dos.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Usuari amb què iniciar la sessió.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Ús</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Ús incorrecte, inclosos filtres no vàlids i guia fora de la pàgina.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Comproveu l&apos;estat i les dates: mínim 1753, data inicial no posterior a la final i data final anterior al 31/12/9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>No hi ha cap terminal per demanar la contrasenya. Feu servir --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimeix…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Desa en PDF…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Imprimeix el tiquet</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>El tiquet necessita una impressora de xarxa (IP) a la configuració.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Imprès el</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Contexto</source>
        <translation>Context</translation>
    </message>
    <message>
        <source>Ficheiros PDF</source>
        <translation>Fitxers PDF</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Desa la guia en PDF</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDF desat</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Imprimeix la guia</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Mostra la versió.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Sistema de finestres on dibuixar: xcb, wayland o offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>Pantalla X que cal usar amb la plataforma xcb.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opcions</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>S'accepten les altres opcions de Qt.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>No hi ha cap pantalla on obrir la finestra: cap sistema de finestres no ha respost.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint no és una adreça HTTPS canònica</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Guies de residus</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Consultar les guies electròniques de transport de residus i els seus catàlegs</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>guies;residus;transport;catàlegs;LER;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Consultar guies electròniques de residus</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>Ventora permet al personal d'una empresa consultar les guies electròniques de transport de residus de l'empresa i els catàlegs que fan servir aquestes guies, a través del servei web de l'empresa.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Llista les guies del perfil escollit, filtrades per estat i data, pàgina a pàgina</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Mostra el detall d'una guia, per imprimir-la, desar-la en PDF o enviar-la com a tiquet a una impressora de tiquets</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Exporta les guies a CSV, per a un full de càlcul</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Consulta els catàlegs: estats, codis LER, operacions, grups i fluxos</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Mostra el diagnòstic de l'últim accés o consulta, per al suport</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Parla 11 idiomes i es pot fer servir del tot amb el teclat o amb un lector de pantalla</translation>
        <source>A ligar à impressora…</source>
        <translation>S&apos;està connectant a la impressora…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Impressió cancel·lada.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>L&apos;empresa no està activa. Trieu una altra empresa al menú.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Pàgina anterior o següent: Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Guies per pàgina</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Mostra les guies en una taula</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Ordena les guies de la pàgina mostrada.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Taula</translation>
    </message>
</context>
</TS>
