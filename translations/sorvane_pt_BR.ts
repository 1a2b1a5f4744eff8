<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Account</name>
    <message>
        <source>Not signed in</source>
        <translation>Sessão não iniciada</translation>
    </message>
    <message>
        <source>No Apple ID linked</source>
        <translation>Nenhum ID Apple vinculado</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AppState</name>
    <message numerus="yes">
        <source>%lld item(s) need Full Disk Access to remove. Tap Grant Access to fix in one step.</source>
        <translation>
            <numerusform>%lld item precisa de Acesso Total ao Disco para ser removido. Toque em Conceder Acesso para resolver em uma etapa.</numerusform>
            <numerusform>%lld itens precisam de Acesso Total ao Disco para serem removidos. Toque em Conceder Acesso para resolver em uma etapa.</numerusform>
        </translation>
    </message>
    <message>
        <source> and %lld more</source>
        <translation> e mais %lld</translation>
    </message>
    <message numerus="yes">
        <source>Refused to delete %1 protected item(s) (home credential directory or similar).</source>
        <translation>
            <numerusform>Remoção recusada para %1 item protegido (pasta de credenciais da pasta pessoal ou similar).</numerusform>
            <numerusform>Remoção recusada para %1 itens protegidos (pasta de credenciais da pasta pessoal ou similar).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 file</source>
        <translation>%1 arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%1 files</source>
        <translation>
            <numerusform>%1 arquivo</numerusform>
            <numerusform>%1 arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>Some selected files</source>
        <translation>Alguns arquivos selecionados</translation>
    </message>
    <message>
        <source>%1 could not be removed because Velvoro does not have Full Disk Access. Grant Full Disk Access in System Settings, then try again.</source>
        <translation>%1: não foi possível remover porque o Velvoro não tem Acesso Total ao Disco. Conceda o Acesso Total ao Disco nos Ajustes do Sistema e tente novamente.</translation>
    </message>
    <message>
        <source>%1 could not be removed with administrator privileges. The items may have changed or macOS denied access.</source>
        <translation>%1: não foi possível remover com privilégios de administrador. Os itens podem ter mudado ou o macOS negou o acesso.</translation>
    </message>
    <message>
        <source>%1 could not be removed. Check that the items still exist and are not in use.</source>
        <translation>%1: não foi possível remover. Verifique se os itens ainda existem e não estão em uso.</translation>
    </message>
    <message>
        <source>Administrator removal failed: %1</source>
        <translation>Falha na remoção como administrador: %1</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>Found %@ of junk files.</source>
        <translation>%@ de arquivos inúteis encontrados.</translation>
    </message>
    <message>
        <source>Couldn&apos;t remove %@%@. They may be in use or protected by the system.</source>
        <translation>Não foi possível remover %@%@. Eles podem estar em uso ou protegidos pelo sistema.</translation>
    </message>
    <message>
        <source>Grant Full Disk Access</source>
        <translation>Conceder Acesso Total ao Disco</translation>
    </message>
    <message numerus="yes">
        <source>%1 item(s) need Full Disk Access</source>
        <translation>
            <numerusform>%1 item precisa de Acesso Total ao Disco</numerusform>
            <numerusform>%1 itens precisam de Acesso Total ao Disco</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Uninstalling %1: %2 file(s) need Full Disk Access</source>
        <translation>
            <numerusform>Desinstalando %1: %2 arquivo precisa de Acesso Total ao Disco</numerusform>
            <numerusform>Desinstalando %1: %2 arquivos precisam de Acesso Total ao Disco</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CleaningCategory</name>
    <message>
        <source>Smart Scan</source>
        <translation>Análise Inteligente</translation>
    </message>
    <message>
        <source>Scan everything at once</source>
        <translation>Analisar tudo de uma vez</translation>
    </message>
    <message>
        <source>System Junk</source>
        <translation>Lixo do Sistema</translation>
    </message>
    <message>
        <source>System caches, logs, and temporary files</source>
        <translation>Caches, registros e arquivos temporários do sistema</translation>
    </message>
    <message>
        <source>User Cache</source>
        <translation>Cache do Usuário</translation>
    </message>
    <message>
        <source>Application caches and browser data</source>
        <translation>Caches de aplicativos e dados do navegador</translation>
    </message>
    <message>
        <source>AI Apps</source>
        <translation>Apps de IA</translation>
    </message>
    <message>
        <source>Local AI app logs, caches, and optional history</source>
        <translation>Registros, caches e histórico opcional de apps de IA locais</translation>
    </message>
    <message>
        <source>Mail Files</source>
        <translation>Arquivos do Mail</translation>
    </message>
    <message>
        <source>Downloaded mail attachments</source>
        <translation>Anexos do Mail baixados</translation>
    </message>
    <message>
        <source>Trash Bins</source>
        <translation>Lixeiras</translation>
    </message>
    <message>
        <source>Files in your Trash</source>
        <translation>Arquivos na sua Lixeira</translation>
    </message>
    <message>
        <source>Large &amp; Old Files</source>
        <translation>Grandes e Antigos</translation>
    </message>
    <message>
        <source>Files over 100 MB or older than 1 year</source>
        <translation>Arquivos com mais de 100 MB ou mais de 1 ano</translation>
    </message>
    <message>
        <source>Purgeable Space</source>
        <translation>Espaço Purgável</translation>
    </message>
    <message>
        <source>Reserved by macOS - freed automatically when space is needed</source>
        <translation>Reservado pelo macOS, liberado automaticamente quando falta espaço</translation>
    </message>
    <message>
        <source>Xcode Junk</source>
        <translation>Lixo do Xcode</translation>
    </message>
    <message>
        <source>Derived data, archives, and simulator runtimes</source>
        <translation>Dados derivados, arquivos e ambientes de simulador</translation>
    </message>
    <message>
        <source>Brew Cache</source>
        <translation>Cache do Brew</translation>
    </message>
    <message>
        <source>Homebrew download cache</source>
        <translation>Cache de downloads do Homebrew</translation>
    </message>
    <message>
        <source>Node Cache</source>
        <translation>Cache do Node</translation>
    </message>
    <message>
        <source>npm, yarn, and pnpm download caches</source>
        <translation>Caches de downloads do npm, yarn e pnpm</translation>
    </message>
    <message>
        <source>Docker Cache</source>
        <translation>Cache do Docker</translation>
    </message>
    <message>
        <source>Docker images, containers, and build cache</source>
        <translation>Imagens, contêineres e cache de build do Docker</translation>
    </message>
    <message>
        <source>Universal Binaries</source>
        <translation>Binários Universais</translation>
    </message>
    <message>
        <source>Unused CPU architecture slices in app binaries</source>
        <translation>Arquiteturas de CPU não usadas em binários de apps</translation>
    </message>
    <message>
        <source>Language Files</source>
        <translation>Arquivos de Idioma</translation>
    </message>
    <message>
        <source>Unused app localizations</source>
        <translation>Localizações de apps não usadas</translation>
    </message>
</context>
<context>
    <name>Dashboard</name>
    <message>
        <source>Checking your Mac. Nothing is removed during a scan.</source>
        <translation>Verificando seu Mac. Nada é removido durante uma análise.</translation>
    </message>
    <message>
        <source>Scanning</source>
        <translation>Analisando</translation>
    </message>
    <message>
        <source>Removing the items you selected.</source>
        <translation>Removendo os itens selecionados.</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>A clear view of reclaimable storage and the tools that manage it.</source>
        <translation>Uma visão clara do espaço recuperável e das ferramentas que o gerenciam.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Acesso limitado</translation>
    </message>
    <message>
        <source>The scan stopped. Available results are ready to review.</source>
        <translation>A análise parou. Os resultados disponíveis estão prontos para revisão.</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parada</translation>
    </message>
    <message>
        <source>Review the results and choose exactly what to remove.</source>
        <translation>Revise os resultados e escolha exatamente o que remover.</translation>
    </message>
    <message>
        <source>Review ready</source>
        <translation>Pronto para revisar</translation>
    </message>
    <message>
        <source>Cleanup finished and disk information is refreshing.</source>
        <translation>Limpeza concluída; atualizando as informações do disco.</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>Requer atenção</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>No scan run yet</source>
        <translation>Nenhuma análise feita ainda</translation>
    </message>
    <message>
        <source>Last activity: %@</source>
        <translation>Última atividade: %@</translation>
    </message>
    <message>
        <source>Permanently delete %@?</source>
        <translation>Apagar %@ permanentemente?</translation>
    </message>
    <message>
        <source>%lld selected items will be permanently deleted. Review the list before continuing.</source>
        <translation>%lld itens selecionados serão apagados permanentemente. Revise a lista antes de continuar.</translation>
    </message>
    <message>
        <source>%lld areas</source>
        <translation>%lld áreas</translation>
    </message>
    <message>
        <source>%@ available</source>
        <translation>%@ disponíveis</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorador de Espaço</translation>
    </message>
    <message>
        <source>Find what uses the most disk space</source>
        <translation>Descubra o que usa mais espaço em disco</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Localizador de Duplicados</translation>
    </message>
    <message>
        <source>Review matching files side by side</source>
        <translation>Revise arquivos iguais lado a lado</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Fotos Parecidas</translation>
    </message>
    <message>
        <source>Compare visually similar photos</source>
        <translation>Compare fotos visualmente parecidas</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>Remove apps and their related files</source>
        <translation>Remova apps e seus arquivos relacionados</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Atualizações de Apps</translation>
    </message>
    <message>
        <source>Check installed apps for new versions</source>
        <translation>Verifique novas versões dos apps instalados</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Review built-in privacy and safety checks</source>
        <translation>Revise privacidade e segurança integradas</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Inspect memory and background activity</source>
        <translation>Confira memória e apps em segundo plano</translation>
    </message>
    <message>
        <source>%lld of %lld selected</source>
        <translation>%lld de %lld selecionados</translation>
    </message>
    <message>
        <source>No reclaimable items were found before the scan stopped.</source>
        <translation>Nenhum item recuperável foi encontrado antes de a análise parar.</translation>
    </message>
    <message>
        <source>No reclaimable items were found in the areas checked.</source>
        <translation>Nenhum item recuperável foi encontrado nas áreas verificadas.</translation>
    </message>
    <message>
        <source>%@ found before the scan stopped. Results may be incomplete.</source>
        <translation>%@ encontrados antes de a análise parar. Os resultados podem estar incompletos.</translation>
    </message>
    <message>
        <source>%@ found across %lld categories.</source>
        <translation>%@ encontrados em %lld categorias.</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Análise parada</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Análise concluída</translation>
    </message>
    <message>
        <source>Clean %@</source>
        <translation>Limpar %@</translation>
    </message>
    <message>
        <source>Partial results</source>
        <translation>Resultados parciais</translation>
    </message>
    <message>
        <source>Cleanup plan</source>
        <translation>Plano de limpeza</translation>
    </message>
    <message>
        <source>No results yet</source>
        <translation>Nenhum resultado ainda</translation>
    </message>
    <message>
        <source>Nothing to clean</source>
        <translation>Nada para limpar</translation>
    </message>
    <message>
        <source>Run the scan again when you are ready to check every area.</source>
        <translation>Analise novamente quando quiser verificar todas as áreas.</translation>
    </message>
    <message>
        <source>Velvoro did not find removable items in the selected scan areas.</source>
        <translation>O Velvoro não encontrou itens removíveis nas áreas analisadas.</translation>
    </message>
    <message>
        <source>Some items need attention</source>
        <translation>Alguns itens precisam de atenção</translation>
    </message>
    <message>
        <source>Cleanup complete</source>
        <translation>Limpeza concluída</translation>
    </message>
    <message>
        <source>Preparing the next area…</source>
        <translation>Preparando a próxima área…</translation>
    </message>
    <message>
        <source>Clean selected items</source>
        <translation>Limpar os itens selecionados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Cuidado Integral</translation>
    </message>
    <message>
        <source>SCANNING</source>
        <translation>ANALISANDO</translation>
    </message>
    <message>
        <source>Found so far</source>
        <translation>Encontrado até agora</translation>
    </message>
    <message>
        <source>Scanning your Mac</source>
        <translation>Analisando seu Mac</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Parar análise</translation>
    </message>
    <message>
        <source>Stopping keeps the results found so far.</source>
        <translation>Parar mantém os resultados encontrados até agora.</translation>
    </message>
    <message>
        <source>Current scan path</source>
        <translation>Caminho da análise atual</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>Scan again</source>
        <translation>Analisar de novo</translation>
    </message>
    <message>
        <source>CLEANING</source>
        <translation>LIMPANDO</translation>
    </message>
    <message>
        <source>Cleaning selected items</source>
        <translation>Limpando os itens selecionados</translation>
    </message>
    <message>
        <source>Keep Velvoro open until this pass finishes.</source>
        <translation>Mantenha o Velvoro aberto até esta etapa terminar.</translation>
    </message>
    <message>
        <source>reclaimed</source>
        <translation>recuperados</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Find space to reclaim.</source>
        <translation>Encontre espaço para recuperar.</translation>
    </message>
    <message>
        <source>Velvoro checks caches, logs, developer data, downloads, and Trash. You review the result before anything is removed.</source>
        <translation>O Velvoro verifica caches, registros, dados de desenvolvimento, downloads e a Lixeira. Você revisa o resultado antes de qualquer remoção.</translation>
    </message>
    <message>
        <source>Scan this Mac</source>
        <translation>Analisar este Mac</translation>
    </message>
    <message>
        <source>Local and private</source>
        <translation>Local e privado</translation>
    </message>
    <message>
        <source>Mac storage</source>
        <translation>Armazenamento do Mac</translation>
    </message>
    <message>
        <source>Refresh disk information</source>
        <translation>Atualizar informações do disco</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>USADO</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 percent</source>
        <translation>%1 por cento</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar busca</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>Exact-match cleanup with a protected copy in every group</source>
        <translation>Cópias exatas, uma cópia protegida por grupo</translation>
    </message>
    <message>
        <source>Inspected %1 files in %2. %3</source>
        <translation>%1 arquivos inspecionados em %2. %3</translation>
    </message>
    <message>
        <source>Verifying possible matches</source>
        <translation>Verificando possíveis correspondências</translation>
    </message>
    <message>
        <source>Looking through files</source>
        <translation>Percorrendo arquivos</translation>
    </message>
    <message>
        <source>Symbolic link</source>
        <translation>Link simbólico</translation>
    </message>
    <message>
        <source>Package contents</source>
        <translation>Conteúdo de pacote</translation>
    </message>
    <message>
        <source>Cloud-only file</source>
        <translation>Arquivo só na nuvem</translation>
    </message>
    <message>
        <source>Hard-linked copy</source>
        <translation>Cópia com link físico</translation>
    </message>
    <message>
        <source>Access denied</source>
        <translation>Acesso negado</translation>
    </message>
    <message>
        <source>Changed during scan</source>
        <translation>Alterado durante a análise</translation>
    </message>
    <message>
        <source>Could not read</source>
        <translation>Não foi possível ler</translation>
    </message>
    <message>
        <source>%1 exact copies · %2 each</source>
        <translation>%1 cópias exatas · %2 cada</translation>
    </message>
    <message>
        <source>Nothing selected</source>
        <translation>Nada selecionado</translation>
    </message>
    <message>
        <source>Select the extra copies you want to review</source>
        <translation>Selecione as cópias extras que deseja revisar</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 selecionados</translation>
    </message>
    <message>
        <source>%1 will move to Trash</source>
        <translation>%1 irão para a Lixeira</translation>
    </message>
    <message>
        <source>%1 files totaling %2 will be moved to Trash. The protected copy in every group stays in place.</source>
        <translation>%1 arquivos, %2 no total, serão movidos para a Lixeira. A cópia protegida de cada grupo permanece no lugar.</translation>
    </message>
    <message>
        <source>Nothing was moved</source>
        <translation>Nada foi movido</translation>
    </message>
    <message>
        <source>Some files were not moved</source>
        <translation>Alguns arquivos não foram movidos</translation>
    </message>
    <message>
        <source>Moved to Trash</source>
        <translation>Movidos para a Lixeira</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Select copies</source>
        <translation>Selecionar cópias</translation>
    </message>
    <message>
        <source>Collapse duplicate group</source>
        <translation>Recolher grupo de duplicatas</translation>
    </message>
    <message>
        <source>Expand duplicate group</source>
        <translation>Expandir grupo de duplicatas</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selecionar %1</translation>
    </message>
    <message>
        <source>Protected copy</source>
        <translation>Cópia protegida</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Mostrar %1 no Finder</translation>
    </message>
    <message>
        <source>Skipped items</source>
        <translation>Itens ignorados</translation>
    </message>
    <message>
        <source>%1 unsafe or unavailable items were not scanned</source>
        <translation>%1 itens inseguros ou indisponíveis não foram analisados</translation>
    </message>
    <message>
        <source>Reveal skipped item in Finder</source>
        <translation>Mostrar item ignorado no Finder</translation>
    </message>
    <message>
        <source>Scan Another Folder</source>
        <translation>Analisar Outra Pasta</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Escolher Pasta</translation>
    </message>
    <message>
        <source>Choose a folder to check for duplicate files</source>
        <translation>Escolha uma pasta para procurar arquivos duplicados</translation>
    </message>
    <message>
        <source>Velvoro reads the selected folder and does not change anything during a scan.</source>
        <translation>O Velvoro lê a pasta selecionada e não altera nada durante uma análise.</translation>
    </message>
    <message>
        <source>Scan Folder</source>
        <translation>Analisar Pasta</translation>
    </message>
    <message>
        <source>Move selected duplicates to Trash?</source>
        <translation>Mover os duplicados selecionados para a Lixeira?</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Localizador de Duplicados</translation>
    </message>
    <message>
        <source>Stops scanning without changing any files</source>
        <translation>Para a análise sem alterar nenhum arquivo</translation>
    </message>
    <message>
        <source>Opens a folder picker</source>
        <translation>Abre um seletor de pastas</translation>
    </message>
    <message>
        <source>Find copies that are exactly the same</source>
        <translation>Encontre cópias exatamente iguais</translation>
    </message>
    <message>
        <source>Choose a folder. Velvoro compares file sizes first, then verifies matching files byte for byte. Nothing is selected or removed automatically.</source>
        <translation>Escolha uma pasta. O Velvoro compara primeiro o tamanho dos arquivos e depois verifica byte a byte os que coincidem. Nada é selecionado ou removido automaticamente.</translation>
    </message>
    <message>
        <source>Choose a Folder</source>
        <translation>Escolher uma Pasta</translation>
    </message>
    <message>
        <source>Scan could not finish</source>
        <translation>Não foi possível concluir a análise</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar Novamente</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Escolher Outra Pasta</translation>
    </message>
    <message>
        <source>No exact duplicates found</source>
        <translation>Nenhum duplicado exato encontrado</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analisar de Novo</translation>
    </message>
    <message>
        <source>Duplicate groups</source>
        <translation>Grupos de duplicados</translation>
    </message>
    <message>
        <source>Matching files</source>
        <translation>Arquivos iguais</translation>
    </message>
    <message>
        <source>Available to review</source>
        <translation>Disponível para revisão</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>Clear Selection</source>
        <translation>Limpar Seleção</translation>
    </message>
    <message>
        <source>Shows a confirmation before moving the selected copies</source>
        <translation>Mostra uma confirmação antes de mover as cópias selecionadas</translation>
    </message>
</context>
<context>
    <name>Explorer</name>
    <message>
        <source>Preparing scan</source>
        <translation>Preparando a análise</translation>
    </message>
    <message numerus="yes">
        <source> items</source>
        <translation>
            <numerusform> item</numerusform>
            <numerusform> itens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> skipped</source>
        <translation>
            <numerusform> ignorado</numerusform>
            <numerusform> ignorados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> inaccessible</source>
        <translation>
            <numerusform> inacessível</numerusform>
            <numerusform> inacessíveis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> files</source>
        <translation>
            <numerusform> arquivo</numerusform>
            <numerusform> arquivos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> folders</source>
        <translation>
            <numerusform> pasta</numerusform>
            <numerusform> pastas</numerusform>
        </translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Partial result</source>
        <translation>Resultado parcial</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Escolher Outra Pasta</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Escolher Pasta</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Análise parada</translation>
    </message>
    <message>
        <source>No files were changed. Rescan this folder when you are ready.</source>
        <translation>Nenhum arquivo foi alterado. Analise esta pasta novamente quando quiser.</translation>
    </message>
    <message>
        <source>Folder could not be inspected</source>
        <translation>Não foi possível inspecionar a pasta</translation>
    </message>
    <message>
        <source>Open folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Package</source>
        <translation>Pacote</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message numerus="yes">
        <source>%1 skipped</source>
        <translation>
            <numerusform>%1 ignorado</numerusform>
            <numerusform>%1 ignorados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 inaccessible</source>
        <translation>
            <numerusform>%1 inacessível</numerusform>
            <numerusform>%1 inacessíveis</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Mostrar %1 no Finder</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorador de Espaço</translation>
    </message>
    <message>
        <source>Inspect a folder by allocated disk space. Your files are never changed.</source>
        <translation>Inspecione uma pasta pelo espaço alocado em disco. Seus arquivos nunca são alterados.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>Choose where to look</source>
        <translation>Escolha onde procurar</translation>
    </message>
    <message>
        <source>Select any folder to see which files and subfolders occupy the most disk space.</source>
        <translation>Selecione uma pasta para ver quais arquivos e subpastas ocupam mais espaço em disco.</translation>
    </message>
    <message>
        <source>Symbolic links and cloud-only items are excluded.</source>
        <translation>Links simbólicos e itens só na nuvem são excluídos.</translation>
    </message>
    <message>
        <source>Measuring allocated space</source>
        <translation>Medindo o espaço alocado</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>allocated in this folder</source>
        <translation>alocados nesta pasta</translation>
    </message>
    <message>
        <source>No measurable items</source>
        <translation>Nenhum item mensurável</translation>
    </message>
    <message>
        <source>This folder is empty or its contents were excluded from the scan.</source>
        <translation>Esta pasta está vazia ou seu conteúdo foi excluído da análise.</translation>
    </message>
    <message>
        <source>Largest items</source>
        <translation>Maiores itens</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir Pasta</translation>
    </message>
    <message>
        <source>Some contents were skipped or inaccessible</source>
        <translation>Parte do conteúdo foi ignorada ou está inacessível</translation>
    </message>
</context>
<context>
    <name>Monitor</name>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Memory</source>
        <translation>Memória</translation>
    </message>
    <message>
        <source>Disk</source>
        <translation>Disco</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor do Sistema</translation>
    </message>
    <message>
        <source>Open Velvoro</source>
        <translation>Abrir o Velvoro</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Encerrar</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Finder</source>
        <translation>Finder</translation>
    </message>
    <message>
        <source>Velvoro</source>
        <translation>Velvoro</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Full Disk Access</source>
        <translation>Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Privacy &amp; Security → Full Disk Access</source>
        <translation>Privacidade e Segurança → Acesso Total ao Disco</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Começar</translation>
    </message>
    <message>
        <source>Reclaim your Mac</source>
        <translation>Recupere espaço no seu Mac</translation>
    </message>
    <message>
        <source>Apple sells you small disks. We help you keep them clean.</source>
        <translation>A Apple vende discos pequenos. Nós ajudamos você a mantê-los limpos.</translation>
    </message>
    <message>
        <source>Free. No account needed. Nothing leaves your Mac.</source>
        <translation>Grátis. Sem conta. Nada sai do seu Mac.</translation>
    </message>
    <message>
        <source>What&apos;s inside</source>
        <translation>O que tem aqui</translation>
    </message>
    <message>
        <source>Three things, done well.</source>
        <translation>Três coisas, bem-feitas.</translation>
    </message>
    <message>
        <source>Smart Scan</source>
        <translation>Análise Inteligente</translation>
    </message>
    <message>
        <source>Find caches, logs, broken installs, and the AI-app history hiding in your library.</source>
        <translation>Encontre caches, registros, instalações quebradas e o histórico de apps de IA escondido na sua biblioteca.</translation>
    </message>
    <message>
        <source>App Uninstaller</source>
        <translation>Desinstalador de Apps</translation>
    </message>
    <message>
        <source>Drag an app, see every file it dropped, remove all of it. No leftovers.</source>
        <translation>Arraste um app, veja cada arquivo que ele deixou e remova tudo. Sem resíduos.</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Localizador de Resíduos</translation>
    </message>
    <message>
        <source>Surfaces files that outlived the apps that created them.</source>
        <translation>Mostra arquivos que sobreviveram aos apps que os criaram.</translation>
    </message>
    <message>
        <source>Permission granted</source>
        <translation>Permissão concedida</translation>
    </message>
    <message>
        <source>Velvoro can now reach the locations macOS protects by default.</source>
        <translation>O Velvoro agora pode acessar os locais que o macOS protege por padrão.</translation>
    </message>
    <message>
        <source>One permission, then we&apos;re done</source>
        <translation>Uma permissão e pronto</translation>
    </message>
    <message>
        <source>macOS hides certain folders from every app until you say otherwise. We need them to find caches and uninstall cleanly.</source>
        <translation>O macOS esconde certas pastas de todos os apps até você autorizar. Precisamos delas para encontrar caches e desinstalar por completo.</translation>
    </message>
    <message>
        <source>All set — moving you to the next step.</source>
        <translation>Tudo certo — indo para a próxima etapa.</translation>
    </message>
    <message>
        <source>Reopen Settings</source>
        <translation>Reabrir Ajustes</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Abrir Ajustes e mostrar Velvoro</translation>
    </message>
    <message>
        <source>Tip: drag the icon on the left straight into the list.</source>
        <translation>Dica: arraste o ícone à esquerda direto para a lista.</translation>
    </message>
    <message>
        <source>Reveal app again</source>
        <translation>Mostrar de novo</translation>
    </message>
    <message>
        <source>Reset permissions</source>
        <translation>Redefinir permissões</translation>
    </message>
    <message>
        <source>You&apos;re ready</source>
        <translation>Tudo pronto</translation>
    </message>
    <message>
        <source>Hit Start to run your first Smart Scan.</source>
        <translation>Toque em Começar para fazer sua primeira Análise Inteligente.</translation>
    </message>
    <message>
        <source>Ready when you are</source>
        <translation>Quando você quiser</translation>
    </message>
    <message>
        <source>Some features will be limited without Full Disk Access. You can grant it later in Settings.</source>
        <translation>Alguns recursos ficarão limitados sem o Acesso Total ao Disco. Você pode concedê-lo depois nos Ajustes.</translation>
    </message>
</context>
<context>
    <name>Performance</name>
    <message>
        <source>Some information could not be read (%1)</source>
        <translation>Algumas informações não puderam ser lidas (%1)</translation>
    </message>
    <message>
        <source>Delete local snapshot?</source>
        <translation>Apagar o instantâneo local?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Delete Snapshot</source>
        <translation>Apagar Instantâneo</translation>
    </message>
    <message>
        <source>Snapshot could not be deleted</source>
        <translation>Não foi possível apagar o instantâneo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>See current resource use and review what starts in the background.</source>
        <translation>Veja o uso atual de recursos e revise o que inicia em segundo plano.</translation>
    </message>
    <message>
        <source>Open Activity Monitor</source>
        <translation>Abrir o Monitor de Atividade</translation>
    </message>
    <message>
        <source>Inspecting startup items and local snapshots…</source>
        <translation>Inspecionando itens de inicialização e instantâneos locais…</translation>
    </message>
    <message>
        <source>Inspection stopped</source>
        <translation>Inspeção parada</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar Novamente</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Inspect startup items and local snapshots again</source>
        <translation>Inspecionar de novo os itens de inicialização e os instantâneos locais</translation>
    </message>
    <message>
        <source>Reveal plist in Finder</source>
        <translation>Mostrar o plist no Finder</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Size unavailable</source>
        <translation>Tamanho indisponível</translation>
    </message>
    <message>
        <source>macOS does not report reliable per-snapshot sizes in this listing.</source>
        <translation>O macOS não informa tamanhos confiáveis por instantâneo nesta listagem.</translation>
    </message>
    <message>
        <source>Startup and background items</source>
        <translation>Inicialização e segundo plano</translation>
    </message>
    <message>
        <source>Launch agents and daemons installed outside macOS system folders</source>
        <translation>Agentes e daemons de inicialização instalados fora das pastas do sistema do macOS</translation>
    </message>
    <message>
        <source>Login Items Settings</source>
        <translation>Ajustes de Itens de Início</translation>
    </message>
    <message>
        <source>Local snapshots</source>
        <translation>Instantâneos locais</translation>
    </message>
    <message>
        <source>Time Machine snapshots can be reviewed and removed individually</source>
        <translation>Instantâneos do Time Machine podem ser revisados e removidos individualmente</translation>
    </message>
    <message>
        <source>Time Machine Settings</source>
        <translation>Ajustes do Time Machine</translation>
    </message>
    <message>
        <source>Live resources</source>
        <translation>Recursos em tempo real</translation>
    </message>
</context>
<context>
    <name>Permission</name>
    <message>
        <source>Drag to the Settings list</source>
        <translation>Arraste para a lista dos Ajustes</translation>
    </message>
    <message>
        <source>Drag this icon into the Full Disk Access list in System Settings.</source>
        <translation>Arraste este ícone para a lista Acesso Total ao Disco nos Ajustes do Sistema.</translation>
    </message>
    <message numerus="yes">
        <source>%1 blocked path(s)</source>
        <translation>
            <numerusform>%1 caminho bloqueado</numerusform>
            <numerusform>%1 caminhos bloqueados</numerusform>
        </translation>
    </message>
    <message>
        <source>+ %1 more</source>
        <translation>+ mais %1</translation>
    </message>
    <message>
        <source>Access granted. Retrying…</source>
        <translation>Acesso concedido. Tentando novamente…</translation>
    </message>
    <message>
        <source>1-tap setup. We&apos;ll detect the change automatically.</source>
        <translation>Configuração com um toque. Detectamos a mudança automaticamente.</translation>
    </message>
    <message>
        <source>Hide help</source>
        <translation>Ocultar ajuda</translation>
    </message>
    <message>
        <source>Velvoro not in the list?</source>
        <translation>O Velvoro não está na lista?</translation>
    </message>
    <message>
        <source>Turn on Velvoro</source>
        <translation>Ative o Velvoro</translation>
    </message>
    <message>
        <source>Toggle the row that appears.</source>
        <translation>Ative a linha que aparecer.</translation>
    </message>
    <message>
        <source>Authenticate</source>
        <translation>Autentique</translation>
    </message>
    <message>
        <source>Touch ID or password.</source>
        <translation>Touch ID ou senha.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>We auto-retry — no need to come back.</source>
        <translation>Repetimos sozinhos — não precisa voltar.</translation>
    </message>
    <message>
        <source>Reveal app</source>
        <translation>Mostrar app</translation>
    </message>
    <message>
        <source>Drag Velvoro.app into the list</source>
        <translation>Arraste o Velvoro.app para a lista</translation>
    </message>
    <message>
        <source>Reset + reprompt</source>
        <translation>Redefinir e pedir de novo</translation>
    </message>
    <message>
        <source>Clear stale TCC entry</source>
        <translation>Limpar entrada TCC antiga</translation>
    </message>
    <message>
        <source>Open Settings &amp; reveal Velvoro</source>
        <translation>Abrir Ajustes e mostrar Velvoro</translation>
    </message>
    <message>
        <source>Or drag the icon on the left straight into Settings.</source>
        <translation>Ou arraste o ícone à esquerda direto para os Ajustes.</translation>
    </message>
    <message>
        <source>Watching for permission change…</source>
        <translation>Aguardando a mudança de permissão…</translation>
    </message>
    <message>
        <source>Try this if Velvoro doesn&apos;t appear:</source>
        <translation>Tente isto se o Velvoro não aparecer:</translation>
    </message>
    <message>
        <source>Access granted</source>
        <translation>Acesso concedido</translation>
    </message>
    <message>
        <source>Retrying the operation now.</source>
        <translation>Tentando a operação novamente.</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>I granted it — retry</source>
        <translation>Já concedi — tentar de novo</translation>
    </message>
</context>
<context>
    <name>Photos</name>
    <message>
        <source>Review only</source>
        <translation>Somente revisão</translation>
    </message>
    <message>
        <source>500 photo limit</source>
        <translation>Limite de 500 fotos</translation>
    </message>
    <message>
        <source>Local files</source>
        <translation>Arquivos locais</translation>
    </message>
    <message>
        <source>Building visual signatures</source>
        <translation>Criando assinaturas visuais</translation>
    </message>
    <message>
        <source>Grouping similar shots</source>
        <translation>Agrupando fotos parecidas</translation>
    </message>
    <message>
        <source>Finding local photos</source>
        <translation>Procurando fotos locais</translation>
    </message>
    <message>
        <source>Preparing visual comparison</source>
        <translation>Preparando a comparação visual</translation>
    </message>
    <message>
        <source>similar group</source>
        <translation>grupo parecido</translation>
    </message>
    <message numerus="yes">
        <source>similar groups</source>
        <translation>
            <numerusform>grupo parecido</numerusform>
            <numerusform>grupos parecidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Sample limit reached</source>
        <translation>Limite de amostra atingido</translation>
    </message>
    <message>
        <source>Scan complete</source>
        <translation>Análise concluída</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Show %1 in Finder</source>
        <translation>Mostrar %1 no Finder</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupo %1</translation>
    </message>
    <message>
        <source>%1 photos · %2</source>
        <translation>%1 fotos · %2</translation>
    </message>
    <message>
        <source>Scan stopped</source>
        <translation>Análise parada</translation>
    </message>
    <message>
        <source>No photos were changed. You can scan the folder again at any time.</source>
        <translation>Nenhuma foto foi alterada. Você pode analisar a pasta novamente a qualquer momento.</translation>
    </message>
    <message>
        <source>Photos could not be compared</source>
        <translation>Não foi possível comparar as fotos</translation>
    </message>
    <message>
        <source>%1% visual score</source>
        <translation>Pontuação visual de %1%</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Fotos Parecidas</translation>
    </message>
    <message>
        <source>Find visually related shots in a folder and review them side by side.</source>
        <translation>Encontre fotos visualmente relacionadas em uma pasta e revise-as lado a lado.</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Analisar de Novo</translation>
    </message>
    <message>
        <source>Choose a folder of photos</source>
        <translation>Escolha uma pasta de fotos</translation>
    </message>
    <message>
        <source>Velvoro builds small local thumbnails, compares their visual structure and color, then groups likely matches for review.</source>
        <translation>O Velvoro cria pequenas miniaturas locais, compara sua estrutura visual e suas cores e agrupa as prováveis correspondências para revisão.</translation>
    </message>
    <message>
        <source>Symbolic links, app packages, hidden files and cloud-only placeholders are skipped. Photos are never uploaded or deleted.</source>
        <translation>Links simbólicos, pacotes de apps, arquivos ocultos e arquivos só na nuvem são ignorados. As fotos nunca são enviadas nem apagadas.</translation>
    </message>
    <message>
        <source>Review the groups before acting</source>
        <translation>Revise os grupos antes de agir</translation>
    </message>
    <message>
        <source>Similarity is a visual estimate, not proof that two files are identical. Use Show in Finder to compare originals at full quality.</source>
        <translation>A semelhança é uma estimativa visual, não uma prova de que dois arquivos são idênticos. Use Mostrar no Finder para comparar os originais em qualidade total.</translation>
    </message>
    <message>
        <source>Suggested groups</source>
        <translation>Grupos sugeridos</translation>
    </message>
    <message>
        <source>No similar groups found</source>
        <translation>Nenhum grupo parecido encontrado</translation>
    </message>
    <message>
        <source>The analyzed photos did not meet Velvoro&apos;s visual similarity threshold.</source>
        <translation>As fotos analisadas não atingiram o limite de semelhança visual do Velvoro.</translation>
    </message>
    <message>
        <source>Choose Another Folder</source>
        <translation>Escolher Outra Pasta</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Escolher Pasta</translation>
    </message>
    <message>
        <source>Choose a photo folder</source>
        <translation>Escolha uma pasta de fotos</translation>
    </message>
    <message>
        <source>Velvoro compares local image thumbnails without changing your photos.</source>
        <translation>O Velvoro compara miniaturas locais sem alterar suas fotos.</translation>
    </message>
    <message>
        <source>Scan Photos</source>
        <translation>Analisar Fotos</translation>
    </message>
</context>
<context>
    <name>Protection</name>
    <message>
        <source>Checked %1. Unknown means the setting could not be confirmed.</source>
        <translation>Verificado %1. Desconhecido significa que o ajuste não pôde ser confirmado.</translation>
    </message>
    <message>
        <source>Safari privacy guide</source>
        <translation>Privacidade no Safari</translation>
    </message>
    <message>
        <source>Chrome privacy guide</source>
        <translation>Privacidade no Chrome</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Review the macOS safeguards that protect apps, disks, network access, and system files.</source>
        <translation>Revise as proteções do macOS que resguardam apps, discos, acesso à rede e arquivos do sistema.</translation>
    </message>
    <message>
        <source>Check built-in safeguards</source>
        <translation>Verificar proteções integradas</translation>
    </message>
    <message>
        <source>The audit reads current settings and does not change your Mac. It is a configuration review, not a malware scan.</source>
        <translation>A auditoria lê os ajustes atuais e não altera seu Mac. É uma revisão de configuração, não uma busca por malware.</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>App permissions</source>
        <translation>Permissões de apps</translation>
    </message>
    <message>
        <source>Review which apps can access private data and hardware.</source>
        <translation>Revise quais apps podem acessar dados privados e o hardware.</translation>
    </message>
    <message>
        <source>Browser privacy</source>
        <translation>Privacidade do navegador</translation>
    </message>
    <message>
        <source>Browser controls must be reviewed inside each browser. Velvoro does not change cookies, history, site permissions, or extensions.</source>
        <translation>Os controles do navegador devem ser revisados dentro de cada navegador. O Velvoro não altera cookies, histórico, permissões de sites nem extensões.</translation>
    </message>
    <message>
        <source>Safari: Settings &gt; Privacy</source>
        <translation>Safari: Ajustes &gt; Privacidade</translation>
    </message>
</context>
<context>
    <name>Review</name>
    <message>
        <source>%lld items · %@ found</source>
        <translation>%lld itens · %@ encontrados</translation>
    </message>
    <message>
        <source>Rescan</source>
        <translation>Analisar novamente</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analisar</translation>
    </message>
    <message>
        <source>Scanning %@…</source>
        <translation>Analisando %@…</translation>
    </message>
    <message>
        <source>%lld of %lld items shown</source>
        <translation>%lld de %lld itens exibidos</translation>
    </message>
    <message>
        <source>Deselect visible</source>
        <translation>Desmarcar visíveis</translation>
    </message>
    <message>
        <source>Select visible</source>
        <translation>Selecionar visíveis</translation>
    </message>
    <message>
        <source>%lld selected · %@</source>
        <translation>%lld selecionados · %@</translation>
    </message>
    <message>
        <source>Selected cleanup items are permanently removed.</source>
        <translation>Os itens de limpeza selecionados são removidos permanentemente.</translation>
    </message>
    <message>
        <source>Includes %lld selected items hidden by filters.</source>
        <translation>Inclui %lld itens selecionados ocultos pelos filtros.</translation>
    </message>
    <message>
        <source>Remove selected files?</source>
        <translation>Remover os arquivos selecionados?</translation>
    </message>
    <message>
        <source>Permanently remove %lld items</source>
        <translation>Remover %lld itens permanentemente</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No matching files</source>
        <translation>Nenhum arquivo correspondente</translation>
    </message>
    <message>
        <source>Try another name, size, or date range.</source>
        <translation>Tente outro nome, tamanho ou período.</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Limpar filtros</translation>
    </message>
    <message>
        <source>No files found</source>
        <translation>Nenhum arquivo encontrado</translation>
    </message>
    <message>
        <source>There are no cleanup items in this category.</source>
        <translation>Não há itens de limpeza nesta categoria.</translation>
    </message>
    <message>
        <source>Some protected locations are unavailable. Full Disk Access allows a more complete scan.</source>
        <translation>Alguns locais protegidos não estão disponíveis. O Acesso Total ao Disco permite uma análise mais completa.</translation>
    </message>
    <message>
        <source>See what is taking up space</source>
        <translation>Veja o que está ocupando espaço</translation>
    </message>
    <message>
        <source>Scan first, then review the exact files before removing anything.</source>
        <translation>Analise primeiro e depois revise os arquivos exatos antes de remover qualquer coisa.</translation>
    </message>
    <message>
        <source>Scan this category</source>
        <translation>Analisar esta categoria</translation>
    </message>
    <message>
        <source>Stop scan</source>
        <translation>Parar análise</translation>
    </message>
    <message>
        <source>Find a file or path</source>
        <translation>Buscar um arquivo ou caminho</translation>
    </message>
    <message>
        <source>Filter cleanup files</source>
        <translation>Filtrar arquivos de limpeza</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Limpar busca</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Clear selection</source>
        <translation>Limpar seleção</translation>
    </message>
    <message>
        <source>Review removal</source>
        <translation>Revisar remoção</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selecionar %1</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Mostrar %1 no Finder</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Personal data or an optional cleanup action. Left unselected by default.</source>
        <translation>Dados pessoais ou uma ação de limpeza opcional. Não selecionado por padrão.</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Copy path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Always exclude from cleanup</source>
        <translation>Sempre excluir da limpeza</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Every Hour</source>
        <translation>A cada hora</translation>
    </message>
    <message>
        <source>Every 3 Hours</source>
        <translation>A cada 3 horas</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>A cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>A cada 12 horas</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Every 2 Weeks</source>
        <translation>A cada 2 semanas</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polonês</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Ukrainian</source>
        <translation>Ucraniano</translation>
    </message>
    <message>
        <source>Chinese (Simplified)</source>
        <translation>Chinês (simplificado)</translation>
    </message>
    <message>
        <source>Chinese (Traditional)</source>
        <translation>Chinês (tradicional)</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Agendamento</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Strict</source>
        <translation>Estrita</translation>
    </message>
    <message>
        <source>Enhanced</source>
        <translation>Ampliada</translation>
    </message>
    <message>
        <source>Deep</source>
        <translation>Profunda</translation>
    </message>
    <message>
        <source>Exact bundle ID and name matches only. Safest option.</source>
        <translation>Somente correspondências exatas de ID de pacote e nome. A opção mais segura.</translation>
    </message>
    <message>
        <source>Includes partial name matching and bundle ID components.</source>
        <translation>Inclui correspondência parcial de nomes e partes do ID de pacote.</translation>
    </message>
    <message>
        <source>Includes company name, entitlements, and team identifier matching.</source>
        <translation>Inclui correspondência de nome da empresa, direitos e identificador de equipe.</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Launch Velvoro at login</source>
        <translation>Abrir o Velvoro ao iniciar sessão</translation>
    </message>
    <message>
        <source>App Scanning</source>
        <translation>Análise de Apps</translation>
    </message>
    <message>
        <source>Search sensitivity</source>
        <translation>Sensibilidade da busca</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Restart Velvoro to apply the selected language.</source>
        <translation>Reinicie o Velvoro para aplicar o idioma selecionado.</translation>
    </message>
    <message>
        <source>Relaunch Now</source>
        <translation>Reiniciar Agora</translation>
    </message>
    <message>
        <source>System Monitor</source>
        <translation>Monitor do Sistema</translation>
    </message>
    <message>
        <source>Show system monitor in menu bar</source>
        <translation>Mostrar monitor do sistema na barra de menus</translation>
    </message>
    <message>
        <source>Live CPU, memory, and disk meters in the menu bar. Velvoro keeps running in the background while this is on.</source>
        <translation>Medidores de CPU, memória e disco em tempo real na barra de menus. O Velvoro continua aberto em segundo plano enquanto isso estiver ativado.</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Play sound effects</source>
        <translation>Reproduzir efeitos sonoros</translation>
    </message>
    <message>
        <source>Safety</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Confirm before deleting files</source>
        <translation>Confirmar antes de apagar arquivos</translation>
    </message>
    <message>
        <source>File Discovery</source>
        <translation>Descoberta de Arquivos</translation>
    </message>
    <message>
        <source>Skip hidden files during scan</source>
        <translation>Ignorar arquivos ocultos durante a análise</translation>
    </message>
    <message>
        <source>Large Files</source>
        <translation>Arquivos Grandes</translation>
    </message>
    <message>
        <source>Excluded Folders</source>
        <translation>Pastas Excluídas</translation>
    </message>
    <message>
        <source>Files inside these folders are skipped from the Large &amp; Old Files scan (Downloads, Documents, Desktop).</source>
        <translation>Os arquivos dentro destas pastas são ignorados na análise de arquivos grandes e antigos (Downloads, Documentos, Mesa).</translation>
    </message>
    <message>
        <source>Remove from exclusions</source>
        <translation>Retirar das exclusões</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Adicionar Pasta…</translation>
    </message>
    <message>
        <source>Cleanup Exclusions</source>
        <translation>Exclusões da Limpeza</translation>
    </message>
    <message>
        <source>Excluded paths and folders containing them stay out of manual and scheduled cleanup. Right-click a cleanup result to exclude it.</source>
        <translation>Caminhos excluídos e as pastas que os contêm ficam fora da limpeza manual e agendada. Clique com o botão direito em um resultado para excluí-lo.</translation>
    </message>
    <message>
        <source>No excluded paths</source>
        <translation>Nenhum caminho excluído</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Orphan Finder</source>
        <translation>Localizador de Resíduos</translation>
    </message>
    <message>
        <source>Forget Ignored</source>
        <translation>Esquecer Ignorados</translation>
    </message>
    <message>
        <source>Ignored files won&apos;t appear in future orphan scans.</source>
        <translation>Arquivos ignorados não aparecerão em futuras buscas de resíduos.</translation>
    </message>
    <message>
        <source>Increase minimum size</source>
        <translation>Aumentar tamanho mínimo</translation>
    </message>
    <message>
        <source>Decrease minimum size</source>
        <translation>Diminuir tamanho mínimo</translation>
    </message>
    <message>
        <source>Increase file age</source>
        <translation>Aumentar idade dos arquivos</translation>
    </message>
    <message>
        <source>Decrease file age</source>
        <translation>Diminuir idade dos arquivos</translation>
    </message>
    <message>
        <source>Automatic Scanning</source>
        <translation>Análise Automática</translation>
    </message>
    <message>
        <source>Enable scheduled scanning</source>
        <translation>Ativar análise agendada</translation>
    </message>
    <message>
        <source>Scan interval</source>
        <translation>Intervalo de análise</translation>
    </message>
    <message>
        <source>Auto-clean after scan</source>
        <translation>Limpar automaticamente após a análise</translation>
    </message>
    <message>
        <source>Notify on completion</source>
        <translation>Notificar ao concluir</translation>
    </message>
    <message>
        <source>Last run</source>
        <translation>Última execução</translation>
    </message>
    <message>
        <source>Version %@</source>
        <translation>Versão %@</translation>
    </message>
    <message>
        <source>Free, open-source macOS app manager.</source>
        <translation>Gerenciador de apps para macOS gratuito e de código aberto.</translation>
    </message>
    <message>
        <source>Minimum size: %lld MB</source>
        <translation>Tamanho mínimo: %lld MB</translation>
    </message>
    <message>
        <source>Files older than: %lld months</source>
        <translation>Arquivos com mais de: %lld meses</translation>
    </message>
    <message>
        <source>Ignored orphans: %lld</source>
        <translation>Resíduos ignorados: %lld</translation>
    </message>
</context>
<context>
    <name>Shell</name>
    <message>
        <source>Couldn&apos;t clean everything</source>
        <translation>Não foi possível limpar tudo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Velvoro</source>
        <translation>Encerrar o Velvoro</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar Atualizações</translation>
    </message>
    <message>
        <source>Full Disk Access is off</source>
        <translation>O Acesso Total ao Disco está desativado</translation>
    </message>
    <message>
        <source>Protected caches and app containers will be skipped.</source>
        <translation>Caches protegidos e contêineres de apps serão ignorados.</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Select a tool from the sidebar.</source>
        <translation>Selecione uma ferramenta na barra lateral.</translation>
    </message>
    <message>
        <source>Smart Care</source>
        <translation>Cuidado Integral</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Developer Cleanup</source>
        <translation>Para Desenvolvedores</translation>
    </message>
    <message>
        <source>Care</source>
        <translation>Cuidado</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message>
        <source>Performance</source>
        <translation>Desempenho</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicativos</translation>
    </message>
    <message>
        <source>Uninstaller</source>
        <translation>Desinstalador</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Atualizações de Apps</translation>
    </message>
    <message>
        <source>Leftovers</source>
        <translation>Resíduos</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Space Explorer</source>
        <translation>Explorador de Espaço</translation>
    </message>
    <message>
        <source>Duplicate Finder</source>
        <translation>Localizador de Duplicados</translation>
    </message>
    <message>
        <source>Similar Photos</source>
        <translation>Fotos Parecidas</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Acesso total</translation>
    </message>
    <message>
        <source>Ready for protected locations</source>
        <translation>Pronto para locais protegidos</translation>
    </message>
    <message>
        <source>Limited access</source>
        <translation>Acesso limitado</translation>
    </message>
    <message>
        <source>Some locations are unavailable</source>
        <translation>Alguns locais não estão disponíveis</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Select an application (.app) to uninstall.</source>
        <translation>Selecione um aplicativo (.app) para desinstalar.</translation>
    </message>
    <message>
        <source>Disk Cleaner</source>
        <translation>Limpador de disco</translation>
    </message>
    <message>
        <source>Find disk space you can spare and remove it safely</source>
        <translation>Encontre o espaço em disco de que você não precisa e libere-o com segurança</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Remove %lld files (%@)</source>
        <translation>Remover %lld arquivos (%@)</translation>
    </message>
    <message>
        <source>%lld files</source>
        <translation>%lld arquivos</translation>
    </message>
    <message>
        <source>Checking %lld locations...</source>
        <translation>Verificando %lld locais...</translation>
    </message>
    <message>
        <source>No additional files found for %@.</source>
        <translation>Nenhum arquivo adicional encontrado para %@.</translation>
    </message>
    <message>
        <source>Remove %lld files</source>
        <translation>Remover %lld arquivos</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Remover %@?</translation>
    </message>
    <message>
        <source>No Related Files</source>
        <translation>Nenhum Arquivo Relacionado</translation>
    </message>
    <message>
        <source>Scanning for related files...</source>
        <translation>Procurando arquivos relacionados...</translation>
    </message>
    <message>
        <source>Related files</source>
        <translation>Arquivos relacionados</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar no Finder</translation>
    </message>
    <message>
        <source>Remove this file</source>
        <translation>Remover este arquivo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar Tudo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Desmarcar Tudo</translation>
    </message>
    <message>
        <source>Remove selected app files?</source>
        <translation>Remover os arquivos de app selecionados?</translation>
    </message>
    <message>
        <source>Velvoro will move the selected app and related files to the Trash. Items requiring administrator authorization may be permanently deleted. Review the selection before continuing.</source>
        <translation>O Velvoro vai mover o app selecionado e os arquivos relacionados para a Lixeira. Itens que exigem autorização de administrador podem ser apagados permanentemente. Revise a seleção antes de continuar.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>This will permanently delete this file. This action cannot be undone.</source>
        <translation>Este arquivo será apagado permanentemente. Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Removal Failed</source>
        <translation>Falha na remoção</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Installed Apps (%lld)</source>
        <translation>Apps instalados (%lld)</translation>
    </message>
    <message>
        <source>Uninstall (%lld files)</source>
        <translation>Desinstalar (%lld arquivos)</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Loading installed apps...</source>
        <translation>Carregando apps instalados...</translation>
    </message>
    <message>
        <source>Installed apps</source>
        <translation>Apps instalados</translation>
    </message>
    <message>
        <source>No Apps Found</source>
        <translation>Nenhum App Encontrado</translation>
    </message>
    <message>
        <source>Could not find any installed applications.</source>
        <translation>Não foi possível encontrar aplicativos instalados.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar Novamente</translation>
    </message>
    <message>
        <source>Select an App</source>
        <translation>Selecione um App</translation>
    </message>
    <message>
        <source>Select an app from the list to see all its related files across your system.</source>
        <translation>Selecione um app na lista para ver todos os seus arquivos relacionados no sistema.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Application Support</source>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Contêineres</translation>
    </message>
    <message>
        <source>Launch Agents</source>
        <translation>Agentes de Início</translation>
    </message>
    <message>
        <source>Other Files</source>
        <translation>Outros Arquivos</translation>
    </message>
    <message>
        <source>Orphaned Files (%lld)</source>
        <translation>Arquivos Residuais (%lld)</translation>
    </message>
    <message>
        <source>Ignore Selected (%lld)</source>
        <translation>Ignorar (%lld)</translation>
    </message>
    <message>
        <source>Remove Selected (%lld)</source>
        <translation>Remover (%lld)</translation>
    </message>
    <message>
        <source>Remove %lld items</source>
        <translation>Remover %lld itens</translation>
    </message>
    <message>
        <source>blocked by safety policy</source>
        <translation>bloqueado pela regra de segurança</translation>
    </message>
    <message numerus="yes">
        <source>%lld item(s) failed to delete.

%@</source>
        <translation>
            <numerusform>Não foi possível apagar %lld item.

%@</numerusform>
            <numerusform>Não foi possível apagar %lld itens.

%@</numerusform>
        </translation>
    </message>
    <message>
        <source>Scanning for orphaned files...</source>
        <translation>Procurando arquivos residuais...</translation>
    </message>
    <message>
        <source>No Orphaned Files</source>
        <translation>Nenhum Arquivo Residual</translation>
    </message>
    <message>
        <source>No leftover files from uninstalled apps were found.</source>
        <translation>Nenhum arquivo residual de apps desinstalados foi encontrado.</translation>
    </message>
    <message>
        <source>Scan for Orphans</source>
        <translation>Buscar Resíduos</translation>
    </message>
    <message>
        <source>Orphaned files</source>
        <translation>Arquivos residuais</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar Caminho</translation>
    </message>
    <message>
        <source>Always Ignore</source>
        <translation>Sempre Ignorar</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover para a Lixeira</translation>
    </message>
    <message>
        <source>Remove selected leftovers?</source>
        <translation>Remover os resíduos selecionados?</translation>
    </message>
    <message>
        <source>Files will be moved to the Trash. Items requiring administrator authorization may be permanently deleted. App matching is a best-effort estimate; review files you recognize before removing them.</source>
        <translation>Os arquivos serão movidos para a Lixeira. Itens que exigem autorização de administrador podem ser apagados permanentemente. A associação com apps é uma estimativa; revise os arquivos que você reconhece antes de removê-los.</translation>
    </message>
    <message>
        <source>Some files could not be removed</source>
        <translation>Não foi possível remover alguns arquivos</translation>
    </message>
    <message>
        <source>Reveal %1 in Finder</source>
        <translation>Mostrar %1 no Finder</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
</context>
<context>
    <name>Updates</name>
    <message>
        <source>Check Again</source>
        <translation>Verificar de Novo</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar Atualizações</translation>
    </message>
    <message>
        <source>Upgrade selected apps?</source>
        <translation>Atualizar os apps selecionados?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select %1</source>
        <translation>Selecionar %1</translation>
    </message>
    <message>
        <source>Updating…</source>
        <translation>Atualizando…</translation>
    </message>
    <message>
        <source>App Updates</source>
        <translation>Atualizações de Apps</translation>
    </message>
    <message>
        <source>Review and update apps installed as Homebrew casks.</source>
        <translation>Revise e atualize apps instalados como casks do Homebrew.</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Última verificação</translation>
    </message>
    <message>
        <source>Updates from Homebrew</source>
        <translation>Atualizações do Homebrew</translation>
    </message>
    <message>
        <source>Checking asks Homebrew to refresh its package data as needed and contacts Homebrew&apos;s configured sources. Velvoro only lists cask apps managed by this Homebrew installation.</source>
        <translation>A verificação pede ao Homebrew que atualize seus dados de pacotes quando necessário e contata as fontes configuradas do Homebrew. O Velvoro lista apenas apps cask gerenciados por esta instalação do Homebrew.</translation>
    </message>
    <message>
        <source>Apps outside Homebrew</source>
        <translation>Apps fora do Homebrew</translation>
    </message>
    <message>
        <source>Open the App Store updates page. Direct-download apps may provide their own updater.</source>
        <translation>Abra a página de atualizações da App Store. Apps baixados diretamente podem ter o próprio atualizador.</translation>
    </message>
    <message>
        <source>Open App Store Updates</source>
        <translation>Abrir Atualizações da App Store</translation>
    </message>
    <message>
        <source>Checking Homebrew casks</source>
        <translation>Verificando casks do Homebrew</translation>
    </message>
    <message>
        <source>Refreshing package data and comparing installed versions.</source>
        <translation>Atualizando dados de pacotes e comparando versões instaladas.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Não foi possível buscar atualizações</translation>
    </message>
    <message>
        <source>Try Again</source>
        <translation>Tentar Novamente</translation>
    </message>
    <message>
        <source>Check installed cask apps</source>
        <translation>Verificar apps cask instalados</translation>
    </message>
    <message>
        <source>Velvoro will ask Homebrew for available versions when you start the check.</source>
        <translation>O Velvoro pedirá ao Homebrew as versões disponíveis quando você iniciar a verificação.</translation>
    </message>
    <message>
        <source>Select the apps Homebrew should upgrade.</source>
        <translation>Selecione os apps que o Homebrew deve atualizar.</translation>
    </message>
    <message>
        <source>App bundle missing</source>
        <translation>Pacote do app ausente</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
</context>
</TS>
