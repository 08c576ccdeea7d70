<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="pt_PT">
<context>
    <name>Ventora</name>
    <message>
        <source>A alteração de idioma é aplicada imediatamente em toda a aplicação.</source>
        <translation>A alteração de idioma é aplicada imediatamente em toda a aplicação.</translation>
    </message>
    <message>
        <source>A carregar estados</source>
        <translation>A carregar estados</translation>
    </message>
    <message>
        <source>A carregar…</source>
        <translation>Carregando…</translation>
    </message>
    <message>
        <source>A consulta de guias demorou demasiado.</source>
        <translation>A consulta de guias demorou demasiado.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado.</source>
        <translation>A consulta demorou demasiado.</translation>
    </message>
    <message>
        <source>A consulta demorou demasiado. Tente novamente.</source>
        <translation>A consulta demorou demasiado. Tente novamente.</translation>
    </message>
    <message>
        <source>A consulta do detalhe demorou demasiado.</source>
        <translation>A consulta do detalhe demorou demasiado.</translation>
    </message>
    <message>
        <source>A consulta não está disponível nesta configuração.</source>
        <translation>A consulta não está disponível nesta configuração.</translation>
    </message>
    <message>
        <source>A consultar catálogo</source>
        <translation>A consultar catálogo</translation>
    </message>
    <message>
        <source>A criação local da guia está em preparação.</source>
        <translation>A criação local da guia está em preparação.</translation>
    </message>
    <message>
        <source>A entrar…</source>
        <translation>A entrar…</translation>
    </message>
    <message>
        <source>A exportar a página %1 de %2…</source>
        <translation>Exportando a página %1 de %2…</translation>
    </message>
    <message>
        <source>A guia não está disponível para este contexto.</source>
        <translation>A guia não está disponível para este contexto.</translation>
    </message>
    <message>
        <source>A iniciar sessão</source>
        <translation>A iniciar sessão</translation>
    </message>
    <message>
        <source>A resposta das guias não corresponde ao contrato esperado.</source>
        <translation>A resposta das guias não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de acesso não corresponde ao contrato esperado.</source>
        <translation>A resposta de acesso não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de códigos ler não corresponde ao contrato esperado.</source>
        <translation>A resposta de códigos LER não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de grupos e fluxos não corresponde ao contrato esperado.</source>
        <translation>A resposta de grupos e fluxos não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de operações não corresponde ao contrato esperado.</source>
        <translation>A resposta de operações não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta de validação não corresponde ao contrato esperado.</source>
        <translation>A resposta de validação não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta do detalhe da guia não corresponde ao contrato esperado.</source>
        <translation>A resposta do detalhe da guia não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta dos contextos autorizados não corresponde ao contrato esperado.</source>
        <translation>A resposta dos contextos autorizados não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta dos estados não corresponde ao contrato esperado.</source>
        <translation>A resposta dos estados não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A resposta não corresponde ao contrato esperado.</source>
        <translation>A resposta não corresponde ao contrato esperado.</translation>
    </message>
    <message>
        <source>A sessão não está válida. Entre novamente.</source>
        <translation>A sessão não está válida. Entre novamente.</translation>
    </message>
    <message>
        <source>A validação da sessão demorou demasiado.</source>
        <translation>A validação da sessão demorou demasiado.</translation>
    </message>
    <message>
        <source>Aberto</source>
        <extracomment>Label of a badge on a guide state in the states catalog (&quot;Aberto: Não&quot;): whether the guide can still change in that state. Translate as an adjective for the state.</extracomment>
        <translation>Aberto</translation>
    </message>
    <message>
        <source>Acessar demonstração</source>
        <translation>Acessar demonstração</translation>
    </message>
    <message>
        <source>Acesso ao sistema</source>
        <translation>Acesso ao sistema</translation>
    </message>
    <message>
        <source>Acessos disponíveis</source>
        <translation>Acessos disponíveis</translation>
    </message>
    <message>
        <source>Acompanha a receção dos resíduos e o seu encaminhamento.</source>
        <translation>Acompanha a receção dos resíduos e o seu encaminhamento.</translation>
    </message>
    <message>
        <source>Acompanha os resíduos desde a sua origem e prepara sua gestão.</source>
        <translation>Acompanha os resíduos desde a sua origem e prepara sua gestão.</translation>
    </message>
    <message>
        <source>Acompanhe as guias destinadas à entidade.</source>
        <translation>Acompanhe as guias destinadas à entidade.</translation>
    </message>
    <message>
        <source>Acompanhe as guias vinculadas ao transporte.</source>
        <translation>Acompanhe as guias vinculadas ao transporte.</translation>
    </message>
    <message>
        <source>Acompanhe suas guias e consulte informações da reciclagem.</source>
        <translation>Acompanhe suas guias e consulte informações da reciclagem.</translation>
    </message>
    <message>
        <source>Ainda não há diagnóstico registado.</source>
        <translation>Ainda não há diagnóstico registrado.</translation>
    </message>
    <message>
        <source>Ambiente de teste</source>
        <translation>Ambiente de teste</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Mês anterior</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Mês seguinte</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Aparência</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Aplicar filtros</source>
        <translation>Aplicar filtros</translation>
    </message>
    <message>
        <source>Apoia a gestão integrada mediante delegação e contexto autorizados.</source>
        <translation>Apoia a gestão integrada mediante delegação e contexto autorizados.</translation>
    </message>
    <message>
        <source>Atribuições</source>
        <translation>Atribuições</translation>
    </message>
    <message>
        <source>Atualizar</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Atualizar guias</source>
        <translation>Atualizar guias</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas a este perfil.</source>
        <translation>Consulte as guias relacionadas a este perfil.</translation>
    </message>
    <message>
        <source>Copiar</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copiar detalhes</source>
        <translation>Copiar detalhes</translation>
    </message>
    <message>
        <source>Dados do último início de sessão ou da última consulta, para o suporte. Não incluem a senha.</source>
        <translation>Dados do último login ou da última consulta, para o suporte. Não incluem a senha.</translation>
    </message>
    <message>
        <source>De</source>
        <translation>De</translation>
    </message>
    <message>
        <source>Diagnóstico</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Estado HTTP</source>
        <translation>Status HTTP</translation>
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
        <translation>Exportar esta página</translation>
    </message>
    <message>
        <source>Exportar guias</source>
        <translation>Exportar guias</translation>
    </message>
    <message>
        <source>Exportar todas as páginas</source>
        <translation>Exportar todas as páginas</translation>
    </message>
    <message>
        <source>Exportar…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Exportação cancelada. Nenhum ficheiro foi gravado.</source>
        <translation>Exportação cancelada. Nenhum arquivo foi salvo.</translation>
    </message>
    <message>
        <source>Exportação cancelada: a empresa ou o contexto mudou.</source>
        <translation>Exportação cancelada: a empresa ou o contexto mudou.</translation>
    </message>
    <message>
        <source>Exportação concluída</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Ficheiros CSV</source>
        <translation>Arquivos CSV</translation>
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
        <translation>Licenças</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Não foi possível exportar as guias</source>
        <translation>Não foi possível exportar as guias</translation>
    </message>
    <message>
        <source>Não foi possível gravar o ficheiro</source>
        <translation>Não foi possível salvar o arquivo</translation>
    </message>
    <message>
        <source>Não foi possível selecionar este contexto. Carregue os contextos novamente.</source>
        <translation>Não foi possível selecionar este contexto. Carregue os contextos novamente.</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Requisição</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Serviço</translation>
    </message>
    <message>
        <source>Sessão</source>
        <translation>Sessão</translation>
    </message>
    <message>
        <source>Sobre</source>
        <translation>Sobre</translation>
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
        <translation>Voltar</translation>
    </message>
    <message>
        <source>até</source>
        <translation>até</translation>
    </message>
    <message>
        <source>Até 200 caracteres. Pesquisa vazia permitida.</source>
        <translation>Até 200 caracteres. Pesquisa vazia permitida.</translation>
    </message>
    <message>
        <source>Auditoria</source>
        <translation>Auditoria</translation>
    </message>
    <message>
        <source>Bem-vindo. Explore as opções do painel.</source>
        <translation>Bem-vindo. Explore as opções do painel.</translation>
    </message>
    <message>
        <source>Bluetooth está disponível na aplicação Android.</source>
        <translation>Bluetooth está disponível na aplicação Android.</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Carregar contextos autorizados</source>
        <translation>Carregar contextos autorizados</translation>
    </message>
    <message>
        <source>Carregar estados</source>
        <translation>Carregar estados</translation>
    </message>
    <message>
        <source>Carregar grupos e fluxos</source>
        <translation>Carregar grupos e fluxos</translation>
    </message>
    <message>
        <source>Carregar guias</source>
        <translation>Carregar guias</translation>
    </message>
    <message>
        <source>Carregar operações</source>
        <translation>Carregar operações</translation>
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
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Configurações guardadas.</source>
        <translation>Configurações salvas.</translation>
    </message>
    <message>
        <source>Conhecer perfis</source>
        <translation>Conhecer perfis</translation>
    </message>
    <message>
        <source>Conheça os perfis</source>
        <translation>Conheça os perfis</translation>
    </message>
    <message>
        <source>Consulte as guias destinadas à entidade.</source>
        <translation>Consulte as guias destinadas à entidade.</translation>
    </message>
    <message>
        <source>Consulte as guias relacionadas à produção.</source>
        <translation>Consulte as guias relacionadas à produção.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento disponíveis.</source>
        <translation>Consulte as operações de tratamento disponíveis.</translation>
    </message>
    <message>
        <source>Consulte as operações de tratamento.</source>
        <translation>Consulte as operações de tratamento.</translation>
    </message>
    <message>
        <source>Consulte as situações disponíveis para as guias.</source>
        <translation>Consulte as situações disponíveis para as guias.</translation>
    </message>
    <message>
        <source>Consulte as tabelas fixas ou selecione um perfil autorizado.</source>
        <translation>Consulte as tabelas fixas ou selecione um perfil autorizado.</translation>
    </message>
    <message>
        <source>Consulte grupos e fluxos nas suas coleções independentes.</source>
        <translation>Consulte grupos e fluxos nas suas coleções independentes.</translation>
    </message>
    <message>
        <source>Consulte os catálogos utilizados nas guias de reciclagem.</source>
        <translation>Consulte os catálogos utilizados nas guias de reciclagem.</translation>
    </message>
    <message>
        <source>Consulte os grupos e fluxos disponíveis.</source>
        <translation>Consulte os grupos e fluxos disponíveis.</translation>
    </message>
    <message>
        <source>Contextos</source>
        <translation>Contextos</translation>
    </message>
    <message>
        <source>Contextos disponíveis</source>
        <translation>Contextos disponíveis</translation>
    </message>
    <message>
        <source>Correções</source>
        <translation>Correções</translation>
    </message>
    <message>
        <source>Criar guia</source>
        <translation>Criar guia</translation>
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
        <translation>Dados demonstrativos</translation>
    </message>
    <message>
        <source>Dados do ambiente de teste</source>
        <translation>Dados do ambiente de teste</translation>
    </message>
    <message>
        <source>Data do estado</source>
        <translation>Data do estado</translation>
    </message>
    <message>
        <source>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</source>
        <translation>Data do estado local; fuso não confirmado. Toque numa guia para ver detalhes.</translation>
    </message>
    <message>
        <source>Datas locais recebidas; fuso não confirmado.</source>
        <translation>Datas locais recebidas; fuso não confirmado.</translation>
    </message>
    <message>
        <source>de</source>
        <translation>de</translation>
    </message>
    <message>
        <source>Delegações</source>
        <translation>Delegações</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Descrição da operação</source>
        <translation>Descrição da operação</translation>
    </message>
    <message>
        <source>Descrição do grupo</source>
        <translation>Descrição do grupo</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatário</translation>
    </message>
    <message>
        <source>Detalhe local, apenas para leitura. Sem consulta à APA.</source>
        <translation>Detalhe local, apenas para leitura. Sem consulta à APA.</translation>
    </message>
    <message>
        <source>Detalhes da guia</source>
        <translation>Detalhes da guia</translation>
    </message>
    <message>
        <source>Em preparação</source>
        <translation>Em preparação</translation>
    </message>
    <message>
        <source>Endereço da impressora</source>
        <translation>Endereço da impressora</translation>
    </message>
    <message>
        <source>Entrar</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Escolha a empresa para continuar</source>
        <translation>Escolha a empresa para continuar</translation>
    </message>
    <message>
        <source>Escolha a função no Transportador</source>
        <translation>Escolha a função no Transportador</translation>
    </message>
    <message>
        <source>Escuro</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Esta página não está disponível no protótipo.</source>
        <translation>Esta página não está disponível no protótipo.</translation>
    </message>
    <message>
        <source>Esta área está preparada para as próximas etapas.</source>
        <translation>Esta área está preparada para as próximas etapas.</translation>
    </message>
    <message>
        <source>Estabelecimento</source>
        <translation>Estabelecimento</translation>
    </message>
    <message>
        <source>Estabelecimentos</source>
        <translation>Estabelecimentos</translation>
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
        <translation>Estados das guias</translation>
    </message>
    <message>
        <source>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</source>
        <translation>Este é o protótipo inicial do aplicativo. Conheça os quatro perfis de uma gestão conectada, da origem ao destino dos resíduos.</translation>
    </message>
    <message>
        <source>Explore os painéis dos quatro perfis com dados demonstrativos.</source>
        <translation>Explore os painéis dos quatro perfis com dados demonstrativos.</translation>
    </message>
    <message>
        <source>Filtros</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Filtros ativos</source>
        <translation>Filtros ativos</translation>
    </message>
    <message>
        <source>Fim do transporte</source>
        <translation>Fim do transporte</translation>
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
        <translation>Funções internas do Transportador</translation>
    </message>
    <message>
        <source>Gestor</source>
        <translation>Gestor</translation>
    </message>
    <message>
        <source>Gestão integrada de resíduos</source>
        <translation>Gestão integrada de resíduos</translation>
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
        <translation>Grupos e Fluxos</translation>
    </message>
    <message>
        <source>Grupos e Fluxos</source>
        <translation>Grupos e Fluxos</translation>
    </message>
    <message>
        <source>Guardar</source>
        <translation>Salvar</translation>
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
        <translation>Guias</translation>
    </message>
    <message>
        <source>Guias locais. A consulta não utiliza APA.</source>
        <translation>Guias locais. A consulta não utiliza APA.</translation>
    </message>
    <message>
        <source>Guias pendentes</source>
        <translation>Guias pendentes</translation>
    </message>
    <message>
        <source>Guias recebidas</source>
        <translation>Guias recebidas</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Identificação</source>
        <translation>Identificação</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Idioma da aplicação</source>
        <translation>Idioma da aplicação</translation>
    </message>
    <message>
        <source>Impressora</source>
        <translation>Impressora</translation>
    </message>
    <message>
        <source>Indique o endereço da impressora.</source>
        <translation>Indique o endereço da impressora.</translation>
    </message>
    <message>
        <source>Indique uma porta válida.</source>
        <translation>Indique uma porta válida.</translation>
    </message>
    <message>
        <source>Informe a senha.</source>
        <translation>Informe a senha.</translation>
    </message>
    <message>
        <source>Informe o utilizador.</source>
        <translation>Informe o utilizador.</translation>
    </message>
    <message>
        <source>Itens em acompanhamento</source>
        <translation>Itens em acompanhamento</translation>
    </message>
    <message>
        <source>Largura do papel</source>
        <translation>Largura do papel</translation>
    </message>
    <message>
        <source>Lembrar utilizador</source>
        <translation>Lembrar usuário</translation>
    </message>
    <message>
        <source>Ligação</source>
        <translation>Ligação</translation>
    </message>
    <message>
        <source>Limpar data final</source>
        <translation>Limpar data final</translation>
    </message>
    <message>
        <source>Limpar data inicial</source>
        <translation>Limpar data inicial</translation>
    </message>
    <message>
        <source>Limpar filtros</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>Limpar pesquisa</source>
        <translation>Limpar pesquisa</translation>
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
        <translation>Menu</translation>
    </message>
    <message>
        <source>Minhas guias</source>
        <translation>Minhas guias</translation>
    </message>
    <message>
        <source>Mostrar senha</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Motorista</source>
        <translation>Motorista</translation>
    </message>
    <message>
        <source>Motoristas</source>
        <translation>Motoristas</translation>
    </message>
    <message>
        <source>Nenhum registo encontrado.</source>
        <translation>Nenhum registo encontrado.</translation>
    </message>
    <message>
        <source>Nova guia</source>
        <translation>Nova guia</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Não definida</source>
        <translation>Não definida</translation>
    </message>
    <message>
        <source>Não existem contextos autorizados.</source>
        <translation>Não existem contextos autorizados.</translation>
    </message>
    <message>
        <source>Não existem guias locais nesta página.</source>
        <translation>Não existem guias locais nesta página.</translation>
    </message>
    <message>
        <source>Não existem perfis autorizados.</source>
        <translation>Não existem perfis autorizados.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta de estados.</source>
        <translation>Não foi possível concluir a consulta de estados.</translation>
    </message>
    <message>
        <source>Não foi possível concluir a consulta.</source>
        <translation>Não foi possível concluir a consulta.</translation>
    </message>
    <message>
        <source>Não foi possível consultar as guias locais.</source>
        <translation>Não foi possível consultar as guias locais.</translation>
    </message>
    <message>
        <source>Não foi possível consultar este catálogo.</source>
        <translation>Não foi possível consultar este catálogo.</translation>
    </message>
    <message>
        <source>Não foi possível consultar o detalhe local da guia.</source>
        <translation>Não foi possível consultar o detalhe local da guia.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os contextos autorizados.</source>
        <translation>Não foi possível consultar os contextos autorizados.</translation>
    </message>
    <message>
        <source>Não foi possível consultar os estados.</source>
        <translation>Não foi possível consultar os estados.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer ligação ao serviço de acesso.</source>
        <translation>Não foi possível estabelecer ligação ao serviço de acesso.</translation>
    </message>
    <message>
        <source>Não foi possível guardar as configurações.</source>
        <translation>Não foi possível guardar as configurações.</translation>
    </message>
    <message>
        <source>Não foi possível imprimir. Verifique a impressora e as permissões.</source>
        <translation>Não foi possível imprimir. Verifique a impressora e as permissões.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar sessão. Verifique os dados informados.</source>
        <translation>Não foi possível iniciar sessão. Verifique os dados informados.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de acesso.</source>
        <translation>Não foi possível interpretar a resposta de acesso.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar a resposta de validação.</source>
        <translation>Não foi possível interpretar a resposta de validação.</translation>
    </message>
    <message>
        <source>Não foi possível interpretar o XML recebido.</source>
        <translation>Não foi possível interpretar o XML recebido.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de estados.</source>
        <translation>Não foi possível ligar ao serviço de estados.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço de validação.</source>
        <translation>Não foi possível ligar ao serviço de validação.</translation>
    </message>
    <message>
        <source>Não foi possível ligar ao serviço.</source>
        <translation>Não foi possível ligar ao serviço.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa.</source>
        <translation>Não foi possível trocar de empresa.</translation>
    </message>
    <message>
        <source>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</source>
        <translation>Não foi possível trocar de empresa. A empresa anterior foi restaurada.</translation>
    </message>
    <message>
        <source>Não foi possível validar a ligação segura.</source>
        <translation>Não foi possível validar a ligação segura.</translation>
    </message>
    <message>
        <source>Não foi possível validar a sessão. Inicie sessão novamente.</source>
        <translation>Não foi possível validar a sessão. Inicie sessão novamente.</translation>
    </message>
    <message>
        <source>Não foram encontradas operações.</source>
        <translation>Não foram encontradas operações.</translation>
    </message>
    <message>
        <source>Não foram encontrados códigos LER.</source>
        <translation>Nenhum registo encontrado.</translation>
    </message>
    <message>
        <source>Não foram encontrados estados.</source>
        <translation>Nenhum registo encontrado.</translation>
    </message>
    <message>
        <source>O catálogo não está disponível nesta configuração.</source>
        <translation>O catálogo não está disponível nesta configuração.</translation>
    </message>
    <message>
        <source>O contexto não está autorizado. Escolha novamente o perfil.</source>
        <translation>O contexto não está autorizado. Escolha novamente o perfil.</translation>
    </message>
    <message>
        <source>O mapa será apresentado numa próxima fase.</source>
        <translation>O mapa será apresentado numa próxima fase.</translation>
    </message>
    <message>
        <source>O serviço de acesso não respondeu com sucesso.</source>
        <translation>O serviço de acesso não respondeu com sucesso.</translation>
    </message>
    <message>
        <source>O serviço de estados não respondeu com sucesso.</source>
        <translation>O serviço de estados não respondeu com sucesso.</translation>
    </message>
    <message>
        <source>O serviço de validação não respondeu com sucesso.</source>
        <translation>O serviço de validação não respondeu com sucesso.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu concluir o acesso.</source>
        <translation>O serviço não conseguiu concluir o acesso.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de estados.</source>
        <translation>O serviço não conseguiu processar a consulta de estados.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta de guias.</source>
        <translation>O serviço não conseguiu processar a consulta de guias.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar a consulta.</source>
        <translation>O serviço não conseguiu processar a consulta.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu processar o detalhe da guia.</source>
        <translation>O serviço não conseguiu processar o detalhe da guia.</translation>
    </message>
    <message>
        <source>O serviço não conseguiu validar a sessão.</source>
        <translation>O serviço não conseguiu validar a sessão.</translation>
    </message>
    <message>
        <source>O serviço não respondeu com sucesso.</source>
        <translation>O serviço não respondeu com sucesso.</translation>
    </message>
    <message>
        <source>Ocorrências</source>
        <translation>Ocorrências</translation>
    </message>
    <message>
        <source>Ocultar senha</source>
        <translation>Ocultar senha</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Operações</source>
        <translation>Operações</translation>
    </message>
    <message>
        <source>Opção {value}</source>
        <translation>Opção {value}</translation>
    </message>
    <message>
        <source>Opções do painel</source>
        <translation>Opções do painel</translation>
    </message>
    <message>
        <source>Organiza o transporte e acompanha as operações de recolha e entrega.</source>
        <translation>Organiza o transporte e acompanha as operações de recolha e entrega.</translation>
    </message>
    <message>
        <source>Pedido de impressão enviado.</source>
        <translation>Pedido de impressão enviado.</translation>
    </message>
    <message>
        <source>Pendências</source>
        <translation>Pendências</translation>
    </message>
    <message>
        <source>Perfis autorizados</source>
        <translation>Perfis autorizados</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Pesquise a classificação dos resíduos.</source>
        <translation>Pesquise a classificação dos resíduos.</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Produtor</source>
        <translation>Produtor</translation>
    </message>
    <message>
        <source>Protótipo</source>
        <translation>Protótipo</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>Próximos serviços</source>
        <translation>Próximos serviços</translation>
    </message>
    <message>
        <source>Página</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Página não encontrada</source>
        <translation>Página não encontrada</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Rede (IP)</source>
        <translation>Rede (IP)</translation>
    </message>
    <message>
        <source>Registos demonstrativos</source>
        <translation>Registros demonstrativos</translation>
    </message>
    <message>
        <source>Registos por página</source>
        <translation>Registros por página</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remetente</translation>
    </message>
    <message>
        <source>Resíduo</source>
        <translation>Resíduo</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Selecionar empresa</source>
        <translation>Selecionar empresa</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Destinatário.</source>
        <translation>Selecione uma guia da lista válida do Destinatário.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Produtor.</source>
        <translation>Selecione uma guia da lista válida do Produtor.</translation>
    </message>
    <message>
        <source>Selecione uma guia da lista válida do Transportador — Gestor.</source>
        <translation>Selecione uma guia da lista válida do Transportador — Gestor.</translation>
    </message>
    <message>
        <source>Sem filtros aplicados</source>
        <translation>Sem filtros aplicados</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Serviço atual</source>
        <translation>Serviço atual</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sim</translation>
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
        <translation>Só existe uma empresa disponível neste acesso.</translation>
    </message>
    <message>
        <source>Tabelas fixas</source>
        <translation>Tabelas fixas</translation>
    </message>
    <message>
        <source>Tema</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Tentar novamente</source>
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Testar impressão</source>
        <translation>Testar impressão</translation>
    </message>
    <message>
        <source>Toque em {value} para iniciar a consulta.</source>
        <translation>Toque em {value} para iniciar a consulta.</translation>
    </message>
    <message>
        <source>Toque no botão para iniciar a consulta.</source>
        <translation>Toque no botão para iniciar a consulta.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Transportador</source>
        <translation>Transportador</translation>
    </message>
    <message>
        <source>Transportador — Gestor</source>
        <translation>Transportador — Gestor</translation>
    </message>
    <message>
        <source>Transportador — Motorista</source>
        <translation>Transportador — Motorista</translation>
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
        <translation>Trocar empresa</translation>
    </message>
    <message>
        <source>Trocar perfil</source>
        <translation>Trocar perfil</translation>
    </message>
    <message>
        <source>Um aplicativo, quatro perfis</source>
        <translation>Um aplicativo, quatro perfis</translation>
    </message>
    <message>
        <source>Utilizador</source>
        <translation>Usuário</translation>
    </message>
    <message>
        <source>Ventora</source>
        <translation>Ventora</translation>
    </message>
    <message>
        <source>Ver detalhes</source>
        <translation>Ver detalhes</translation>
    </message>
    <message>
        <source>Ver guias</source>
        <translation>Ver guias</translation>
    </message>
    <message>
        <source>Versão {value}</source>
        <translation>Versão {value}</translation>
    </message>
    <message>
        <source>Viaturas</source>
        <translation>Viaturas</translation>
    </message>
    <message>
        <source>Visão geral</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Voltar ao início</source>
        <translation>Voltar ao início</translation>
    </message>
    <message>
        <source>Voltar ao login</source>
        <translation>Voltar ao login</translation>
    </message>
    <message>
        <source>Voltar ao painel</source>
        <translation>Voltar ao painel</translation>
    </message>
    <message>
        <source>Você poderá trocar de perfil depois.</source>
        <translation>Você poderá trocar de perfil depois.</translation>
    </message>
    <message>
        <source>guias.csv</source>
        <translation>guias.csv</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar este catálogo.</source>
        <translation>É necessário entrar novamente para consultar este catálogo.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente para consultar os estados.</source>
        <translation>É necessário entrar novamente para consultar os estados.</translation>
    </message>
    <message>
        <source>É necessário entrar novamente.</source>
        <translation>É necessário entrar novamente.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Destinatário válido.</source>
        <translation>É necessário selecionar um contexto Destinatário válido.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Produtor válido.</source>
        <translation>É necessário selecionar um contexto Produtor válido.</translation>
    </message>
    <message>
        <source>É necessário selecionar um contexto Transportador — Gestor válido.</source>
        <translation>É necessário selecionar um contexto Transportador — Gestor válido.</translation>
    </message>
    <message>
        <source>A guia não está na página indicada</source>
        <translation>A guia não está na página indicada</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão no tempo previsto.</source>
        <translation>A impressora não recebeu o cupom no tempo previsto.</translation>
    </message>
    <message>
        <source>A impressora não recebeu o talão de teste no tempo previsto.</source>
        <translation>A impressora não recebeu o cupom de teste no tempo previsto.</translation>
    </message>
    <message>
        <source>Argumento a mais</source>
        <translation>Argumento a mais</translation>
    </message>
    <message>
        <source>Certificado (PEM) de uma autoridade adicional em que confiar.</source>
        <translation>Certificado (PEM) de uma autoridade adicional em que confiar.</translation>
    </message>
    <message>
        <source>Comando desconhecido</source>
        <translation>Comando desconhecido</translation>
    </message>
    <message>
        <source>Comandos</source>
        <translation>Comandos</translation>
    </message>
    <message>
        <source>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</source>
        <translation>Configuração inválida: VTA_API_URL deve ser uma URL HTTPS válida.</translation>
    </message>
    <message>
        <source>Contexto autorizado a usar, pela sua sequência.</source>
        <translation>Contexto autorizado a ser usado, pela sua sequência.</translation>
    </message>
    <message>
        <source>Contexto não disponível</source>
        <translation>Contexto não disponível</translation>
    </message>
    <message>
        <source>Contextos autorizados da empresa.</source>
        <translation>Contextos autorizados da empresa.</translation>
    </message>
    <message>
        <source>Códigos LER, com pesquisa e página.</source>
        <translation>Códigos LER, com pesquisa e página.</translation>
    </message>
    <message>
        <source>Detalhe de uma guia que esteja na página indicada da lista.</source>
        <translation>Detalhe de uma guia que esteja na página indicada da lista.</translation>
    </message>
    <message>
        <source>Em caso de falha, escrever também o código de diagnóstico.</source>
        <translation>Em caso de falha, escrever também o código de diagnóstico.</translation>
    </message>
    <message>
        <source>Empresa a usar quando o acesso oferece várias.</source>
        <translation>Empresa a ser usada quando o acesso oferece várias.</translation>
    </message>
    <message>
        <source>Empresa não autorizada.</source>
        <translation>Empresa não autorizada.</translation>
    </message>
    <message>
        <source>Empresa não disponível neste acesso</source>
        <translation>Empresa não disponível neste acesso</translation>
    </message>
    <message>
        <source>Empresas disponíveis neste acesso.</source>
        <translation>Empresas disponíveis neste acesso.</translation>
    </message>
    <message>
        <source>Endereço HTTPS do serviço; por omissão, o da compilação.</source>
        <translation>Endereço HTTPS do serviço; por padrão, o da compilação.</translation>
    </message>
    <message>
        <source>Entrada recusada ou configuração indisponível.</source>
        <translation>Entrada recusada ou configuração indisponível.</translation>
    </message>
    <message>
        <source>Escolha a empresa com --company</source>
        <translation>Escolha a empresa com --company</translation>
    </message>
    <message>
        <source>Escolha o contexto com --context ou --profile</source>
        <translation>Escolha o contexto com --context ou --profile</translation>
    </message>
    <message>
        <source>Estado de saída</source>
        <translation>Status de saída</translation>
    </message>
    <message>
        <source>Estados das guias.</source>
        <translation>Estados das guias.</translation>
    </message>
    <message>
        <source>Este parâmetro não leva valor</source>
        <translation>Este parâmetro não aceita valor</translation>
    </message>
    <message>
        <source>Falha de rede: tempo esgotado, ligação ou certificado.</source>
        <translation>Falha de rede: tempo esgotado, conexão ou certificado.</translation>
    </message>
    <message>
        <source>Falta o valor do parâmetro</source>
        <translation>Falta o valor do parâmetro</translation>
    </message>
    <message>
        <source>Formato da saída: table, json ou csv (table num terminal, json nos outros casos).</source>
        <translation>Formato da saída: table, json ou csv (table em um terminal, json nos outros casos).</translation>
    </message>
    <message>
        <source>Formato desconhecido</source>
        <translation>Formato desconhecido</translation>
    </message>
    <message>
        <source>Grupos e fluxos de resíduos.</source>
        <translation>Grupos e fluxos de resíduos.</translation>
    </message>
    <message>
        <source>Guias do contexto: uma página (por omissão, a 1) ou todas.</source>
        <translation>Guias do contexto: uma página (por padrão, a 1) ou todas.</translation>
    </message>
    <message>
        <source>Identificador de guia inválido</source>
        <translation>Identificador de guia inválido</translation>
    </message>
    <message>
        <source>Idioma das mensagens; por omissão, o idioma guardado nas definições.</source>
        <translation>Idioma das mensagens; por padrão, o idioma salvo nas configurações.</translation>
    </message>
    <message>
        <source>Idioma desconhecido</source>
        <translation>Idioma desconhecido</translation>
    </message>
    <message>
        <source>Idiomas</source>
        <translation>Idiomas</translation>
    </message>
    <message>
        <source>Indique o identificador da guia.</source>
        <translation>Indique o identificador da guia.</translation>
    </message>
    <message>
        <source>Indique um comando. Use --help para ver os comandos.</source>
        <translation>Indique um comando. Use --help para ver os comandos.</translation>
    </message>
    <message>
        <source>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é pedida no terminal, sem eco.</source>
        <translation>Ler a senha da primeira linha da entrada padrão; sem esta opção, a senha é solicitada no terminal, sem eco.</translation>
    </message>
    <message>
        <source>Mostrar esta ajuda.</source>
        <translation>Mostrar esta ajuda.</translation>
    </message>
    <message>
        <source>Não existe um contexto válido para esta consulta.</source>
        <translation>Não existe um contexto válido para esta consulta.</translation>
    </message>
    <message>
        <source>Não foi possível identificar este dispositivo para o acesso.</source>
        <translation>Não foi possível identificar este dispositivo para o acesso.</translation>
    </message>
    <message>
        <source>Número de página inválido</source>
        <translation>Número de página inválido</translation>
    </message>
    <message>
        <source>O acesso demorou demasiado. Tente novamente.</source>
        <translation>O acesso demorou demais. Tente novamente.</translation>
    </message>
    <message>
        <source>O modo de demonstração não está disponível nesta versão release.</source>
        <translation>O modo de demonstração não está disponível nesta versão release.</translation>
    </message>
    <message>
        <source>Operações de tratamento.</source>
        <translation>Operações de tratamento.</translation>
    </message>
    <message>
        <source>Opções globais</source>
        <translation>Opções globais</translation>
    </message>
    <message>
        <source>Outra falha.</source>
        <translation>Outra falha.</translation>
    </message>
    <message>
        <source>Parâmetro desconhecido</source>
        <translation>Parâmetro desconhecido</translation>
    </message>
    <message>
        <source>Parâmetro não aceite por este comando</source>
        <translation>Parâmetro não aceito por este comando</translation>
    </message>
    <message>
        <source>Parâmetro repetido</source>
        <translation>Parâmetro repetido</translation>
    </message>
    <message>
        <source>Perfil desconhecido</source>
        <translation>Perfil desconhecido</translation>
    </message>
    <message>
        <source>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</source>
        <translation>Pesquisa inválida: máximo de 200 caracteres, página entre 1 e 1.000.000 e tamanho entre 1 e 200.</translation>
    </message>
    <message>
        <source>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</source>
        <translation>Primeiro contexto suportado do perfil: producer, transporter ou recipient.</translation>
    </message>
    <message>
        <source>Resposta recusada: contrato, XML, falha SOAP ou estado HTTP.</source>
        <translation>Resposta recusada: contrato, XML, falha SOAP ou status HTTP.</translation>
    </message>
    <message>
        <source>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</source>
        <translation>Selecione Rede ou Bluetooth para imprimir nesta plataforma.</translation>
    </message>
    <message>
        <source>Selecione uma impressora Bluetooth.</source>
        <translation>Selecione uma impressora Bluetooth.</translation>
    </message>
    <message>
        <source>Sequência de contexto inválida</source>
        <translation>Sequência de contexto inválida</translation>
    </message>
    <message>
        <source>Sessão terminada ou sem contexto válido.</source>
        <translation>Sessão encerrada ou sem contexto válido.</translation>
    </message>
    <message>
        <source>Sucesso.</source>
        <translation>Sucesso.</translation>
    </message>
    <message>
        <source>Teste de impressão com as definições guardadas.</source>
        <translation>Teste de impressão com as configurações salvas.</translation>
    </message>
    <message>
        <source>Troca de empresa em curso.</source>
        <translation>Troca de empresa em andamento.</translation>
    </message>
    <message>
        <source>Use --context ou --profile, não ambos.</source>
        <translation>Use --context ou --profile, não ambos.</translation>
    </message>
    <message>
        <source>Use --page ou --all, não ambos.</source>
        <translation>Use --page ou --all, não ambos.</translation>
    </message>
    <message>
        <source>Utilizador com que entrar.</source>
        <translation>Usuário com o qual entrar.</translation>
    </message>
    <message>
        <source>Utilização</source>
        <translation>Uso</translation>
    </message>
    <message>
        <source>Utilização incorreta, incluindo filtros inválidos e guia fora da página.</source>
        <translation>Uso incorreto, incluindo filtros inválidos e guia fora da página.</translation>
    </message>
    <message>
        <source>Verifique o estado e as datas: mínimo 1753, início até ao fim e data final anterior a 31/12/9999.</source>
        <translation>Verifique o estado e as datas: mínimo 1753, início até o fim e data final anterior a 31/12/9999.</translation>
    </message>
    <message>
        <source>Não há um terminal para pedir a senha. Use --password-stdin.</source>
        <translation>Não há um terminal para solicitar a senha. Use --password-stdin.</translation>
    </message>
    <message>
        <source>Imprimir…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>Guardar PDF…</source>
        <translation>Salvar PDF…</translation>
    </message>
    <message>
        <source>Imprimir talão</source>
        <translation>Imprimir cupom</translation>
    </message>
    <message>
        <source>O talão precisa de uma impressora de rede (IP) nas configurações.</source>
        <translation>O cupom precisa de uma impressora de rede (IP) nas configurações.</translation>
    </message>
    <message>
        <source>Impresso em</source>
        <translation>Impresso em</translation>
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
        <translation>Arquivos PDF</translation>
    </message>
    <message>
        <source>Guardar a guia em PDF</source>
        <translation>Salvar a guia em PDF</translation>
    </message>
    <message>
        <source>PDF guardado</source>
        <translation>PDF salvo</translation>
    </message>
    <message>
        <source>Imprimir guia</source>
        <translation>Imprimir guia</translation>
    </message>
    <message>
        <source>Mostrar a versão.</source>
        <translation>Mostrar a versão.</translation>
    </message>
    <message>
        <source>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</source>
        <translation>Sistema de janelas em que desenhar: xcb, wayland ou offscreen.</translation>
    </message>
    <message>
        <source>Ecrã X a usar com a plataforma xcb.</source>
        <translation>Tela X a usar com a plataforma xcb.</translation>
    </message>
    <message>
        <source>Opções</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>As outras opções do Qt são aceites.</source>
        <translation>As demais opções do Qt são aceitas.</translation>
    </message>
    <message>
        <source>Não há ecrã onde abrir a janela: nenhum sistema de janelas respondeu.</source>
        <translation>Não há tela onde abrir a janela: nenhum sistema de janelas respondeu.</translation>
    </message>
    <message>
        <source>--endpoint não é um endereço HTTPS canónico</source>
        <translation>--endpoint não é um endereço HTTPS canônico</translation>
    </message>
    <message>
        <source>Guias de resíduos</source>
        <translation>Guias de resíduos</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de transporte de resíduos e os seus catálogos</source>
        <translation>Consultar guias eletrônicas de transporte de resíduos e seus catálogos</translation>
    </message>
    <message>
        <source>guias;resíduos;transporte;catálogos;LER;</source>
        <translation>guias;resíduos;transporte;catálogos;LER;</translation>
    </message>
    <message>
        <source>Consultar guias eletrónicas de resíduos</source>
        <translation>Consultar guias eletrônicas de resíduos</translation>
    </message>
    <message>
        <source>O Ventora permite ao pessoal de uma empresa consultar as guias eletrónicas de transporte de resíduos da empresa e os catálogos que essas guias usam, através do serviço web da empresa.</source>
        <translation>O Ventora permite que os funcionários de uma empresa consultem as guias eletrônicas de transporte de resíduos da empresa e os catálogos que essas guias usam, por meio do serviço web da empresa.</translation>
    </message>
    <message>
        <source>Lista as guias do perfil escolhido, filtradas por estado e data, página a página</source>
        <translation>Lista as guias do perfil escolhido, filtradas por estado e data, página por página</translation>
    </message>
    <message>
        <source>Mostra o detalhe de uma guia, para imprimir, guardar em PDF ou enviar como talão a uma impressora de talões</source>
        <translation>Mostra o detalhe de uma guia, para imprimir, salvar em PDF ou enviar como cupom a uma impressora de cupons</translation>
    </message>
    <message>
        <source>Exporta as guias para CSV, para uma folha de cálculo</source>
        <translation>Exporta as guias para CSV, para uma planilha</translation>
    </message>
    <message>
        <source>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</source>
        <translation>Consulta os catálogos: estados, códigos LER, operações, grupos e fluxos</translation>
    </message>
    <message>
        <source>Mostra o diagnóstico do último acesso ou consulta, para o suporte</source>
        <translation>Mostra o diagnóstico do último acesso ou consulta, para o suporte</translation>
    </message>
    <message>
        <source>Fala 11 idiomas e usa-se inteiramente com o teclado ou com um leitor de ecrã</source>
        <translation>Fala 11 idiomas e pode ser usado inteiramente com o teclado ou com um leitor de tela</translation>
        <source>A ligar à impressora…</source>
        <translation>Conectando à impressora…</translation>
    </message>
    <message>
        <source>Impressão cancelada.</source>
        <translation>Impressão cancelada.</translation>
    </message>
    <message>
        <source>A empresa não está ativa. Escolha outra empresa no menu.</source>
        <translation>A empresa não está ativa. Escolha outra empresa no menu.</translation>
    </message>
    <message>
        <source>Página anterior ou seguinte: Ctrl+Page Up, Ctrl+Page Down.</source>
        <translation>Página anterior ou próxima: Ctrl+Page Up, Ctrl+Page Down.</translation>
    </message>
    <message>
        <source>Guias por página</source>
        <translation>Guias por página</translation>
    </message>
    <message>
        <source>Mostrar as guias numa tabela</source>
        <translation>Mostrar as guias em uma tabela</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Ordena as guias da página mostrada.</source>
        <translation>Ordena as guias da página exibida.</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabela</translation>
    </message>
</context>
</TS>
